#pragma once

#include <nlohmann/json.hpp>

namespace Sim {

// The device side of the VX29's EDID selector (19): the EDID the box presents, which a write
// command changes and a refresh request copies into the block.
//
// Block keys (on the selector-19 "extensionUnit" block): "edid" [128 bytes, the base block the
// box presents] and "defaultEdid" [128 bytes]. Byte 0 of a write is the command: bits 0 and 1
// write the timing (bytes 1 and 2 the screen size in cm into EDID bytes 21 and 22, bytes 3 to 20
// as the first detailed timing), or, with the size FF x FF and an empty timing, put the default
// EDID back; bit 2 asks for the EDID, which the box then places into bytes 22 to 149. The box
// clears the three bits once done. A block without "edid" keeps what was written.
class Vx29EdidBlock {
public:
    // Called after a write has been stored as the block's "data".
    static void answer(nlohmann::json& block);
    // The block a VX29 starts with: no command pending, merge mode, the sample EDID's base block.
    static nlohmann::json defaultBlock();
};

}  // namespace Sim
