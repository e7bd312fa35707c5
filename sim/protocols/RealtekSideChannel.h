#pragma once

#include "sim/ProtocolTable.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Sim {

// The HID side channel of the Realtek models with RGB lighting (report id 0x75): the lighting
// state and colour reports and the paged read-back. State keys are listed in the .cpp file.
class RealtekSideChannel {
public:
    static void install(ProtocolTable& table);
    // The side channel's HID interface, with the given product id.
    static nlohmann::json interfaceDefaults(const std::string& productId);
};

}  // namespace Sim
