#pragma once

#include "sim/ProtocolTable.h"

#include <nlohmann/json.hpp>

namespace Sim {

// The VX92's microcontroller: 65-byte feature reports, byte 1 the command, a write command
// being its read command with 0x80 set; a feature get answers the last command sent.
//
// State keys: "version" [four numbers]; "sourceMode" 0-2; "sourceEngine" 0-1; "hdcp" bool;
// "hdmiVersionCode" (0 HDMI 2.0, 1 HDMI 1.4); "edidSplitterCode"
// (0 internal, 1 copy, 2 merge); "edidBanks" [two 256-byte images, by HDMI-version code; an EDID
// read gives the bank of the current code]; "edidAcknowledges" bool (false: EDID writes are
// taken but never acknowledged); "inputReports" bool (false: no input report ever comes);
// "pendingReply" (the answer to the last command). Written only, for tests to read (a bench file
// cannot set them): "debugState", "opened" (set by the open command).
class Vx92Protocol {
public:
    static void install(ProtocolTable& table);
    static nlohmann::json defaultState();
};

}  // namespace Sim
