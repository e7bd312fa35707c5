#pragma once

#include "sim/ProtocolTable.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Sim {

class BenchDevice;

// The PCIe capture cards' side of their kernel-streaming driver: the six vendor property
// sets, answered from the card's state. Every request's buffer sizes and layout are checked
// against the driver's tables; a request that breaks them is refused and its reason appended
// to the state's "rejections". A property the driver lacks (state "unsupported") just fails.
class PcieProtocol {
public:
    static void install(ProtocolTable& table);
    // The starting state of every card.
    static nlohmann::json defaultState();
    // The Windows-shaped path under which the card's capture filter is found; the card's
    // serial, in lower case, stands in for the instance of its PCI function.
    static std::string devicePathOf(const BenchDevice& card);
};

}  // namespace Sim
