#pragma once

#include "sim/ProtocolTable.h"

#include <nlohmann/json.hpp>

namespace Sim {

// The device side of the Realtek capture chip: the chip library's calls ("chip.<function>").
// The state keys it reads and writes are listed in RealtekProtocol.cpp.
class RealtekProtocol {
public:
    static void install(ProtocolTable& table);
    // The chip's starting state for every Realtek model.
    static nlohmann::json familyDefaults();
    // What differs on the HDMI 2.1 models: tables 0 and 4 (the 144 Hz ones) are 384 bytes.
    static nlohmann::json hdmi21Defaults();
};

}  // namespace Sim
