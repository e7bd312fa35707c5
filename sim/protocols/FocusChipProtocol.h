#pragma once

#include "sim/ProtocolTable.h"

#include <nlohmann/json.hpp>

namespace Sim {

// The device side of the KM63R's focus chip as the chip vendor's camera library reaches it
// (its stand-in, sim/tools/SunplusCameraStandIn.cpp).
//
// State key "focusChipRegister": the byte of the chip's focus-mode register 0x510
//   (0x20 continuous autofocus, 0x10 one-shot autofocus).
//
// Numbers are 32-bit little-endian:
//   "chip.init"          request: vendor id, product id          no reply; other ids stall
//   "chip.register.get"  request: bank, address                  reply: the register's byte
//   "chip.register.set"  request: bank, address, then one byte   no reply
// A register other than bank 0, 0x510 stalls (TransferFailed).
class FocusChipProtocol {
public:
    static constexpr const char* kInit = "chip.init";
    static constexpr const char* kGet = "chip.register.get";
    static constexpr const char* kSet = "chip.register.set";
    static constexpr const char* kStateKey = "focusChipRegister";

    static void install(ProtocolTable& table);
    // The KM63R's state: continuous autofocus.
    static nlohmann::json defaultState();
};

}  // namespace Sim
