#pragma once

#include "sim/ProtocolTable.h"

#include <nlohmann/json.hpp>

namespace Sim {

// The VX64PRO's register reports: 9-byte feature reports (byte 0 the report id, byte 1 the
// command) that read and write its registers and read its memory; a feature get answers the
// last report sent, with the report id it was sent with.
//   B5 hi lo 0 f 0 0 0   read 16-bit register: value in byte 4 (report id 0) or byte 3 (id 1)
//   B6 hi lo v f 0 0 0   write 16-bit register
//   C5 a 0 ...           read 8-bit register: value in byte 3 (id 0) or byte 2 (id 1)
//   C6 a v 0 ...         write 8-bit register
//   F7 01 00 00 0C 00 04 memory read set-up
//   F7 00 00 00 0C hi lo memory read: bytes 1 to 8 of the reply are memory from the offset
//
// State keys: "registers" {"f051": v, "b0": v, ...} by hexadecimal address (16-bit addresses in
// four digits, 8-bit in two); "memory" [bytes] (the version area); "reportIds" [ids the device
// takes; others fail on the bus]; "pendingReply".
class Vx64ProProtocol {
public:
    static void install(ProtocolTable& table);
    static nlohmann::json defaultState();
};

}  // namespace Sim
