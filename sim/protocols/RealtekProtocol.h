#pragma once

#include "sim/ProtocolTable.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Sim {

// The device side of the Realtek capture chip: the chip library's calls ("chip.<function>").
// The state keys it reads and writes are listed in RealtekProtocol.cpp.
class RealtekProtocol {
public:
    static void install(ProtocolTable& table);
    // The chip's starting state for every Realtek model.
    static nlohmann::json familyDefaults();
    // What differs on VX85, VX48G2 and VX19: HDMI 2.1, so tables 0 and 4 (the 144 Hz ones) are
    // 384 bytes, and the HID side channel for the lighting, with its own product id.
    static nlohmann::json lightingModelDefaults(const std::string& sideChannelProductId);
};

}  // namespace Sim
