#pragma once

#include "sim/ProtocolTable.h"

#include <nlohmann/json.hpp>

namespace Sim {

// The I2C bridge in front of the EDID memory of VX83 and VX48, on a vendor HID interface of the
// capture device: 263-byte output reports (report id, 6-byte header, 256-byte page) carry
// register and memory requests; a read-back request (header byte 0 = A6) readies the answer
// page, which the next input report carries at bytes 7 to 262 behind the read-back header.
//
// State key "edidBridge" (a device without it has no bridge and answers nothing):
//   "edid" [256 bytes]; "defaultEdid" [256 bytes], loaded into "edid" whenever a write to
//   register 0x20 switches bit 5; "supported" [18-byte descriptors]; "registers" {"0e": value,
//   ...} by two-digit hexadecimal register number; "neverReady" bool (the handshake register
//   never shows bit 2 and the memory takes no block); "refusedRegisters" ["1f", ...] (writes to
//   these registers fail on the bus); "corruptWrites" n (the next n writes of block 0 store its first byte
//   inverted, so the write check sees it); "answer" (the page the next read-back carries).
class EdidBridgeProtocol {
public:
    static void install(ProtocolTable& table);
    static nlohmann::json defaultState();
};

}  // namespace Sim
