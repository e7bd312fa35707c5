#pragma once

#include "sim/ModelDefaults.h"

namespace Sim {

// The starting extension-unit settings of the capture boxes, as a box fresh from the factory
// reports them: the 32-byte settings block (selector 11) of every model with a setting in it,
// the 16-byte codec and headphone block (selector 17) of the VX29 and the 8-byte volume block
// (selector 13) of the VX27 and its sibling.
//
// Settings block bytes: 0 command, 1 LED, 2-7 clock (years since 1900 to seconds), 8 H.264 and
// MJPEG quality codes (high and low four bits; 0 best, 1 good), 9 HDCP, 15 command, 16 H.265
// quality code (high four bits), 17 AP control or HDR-to-SDR, 18 recording (2 stopped),
// 20 command, 21 link mode, 22 EDID splitter mode, 23 debug level code (high four bits, 1 level 0)
// and debug state (bit 0), 24 debug connection, 27 VX92 freeze screen.
// Codec block bytes: 8 recording codec (0 H.264), 9 headphone volume (bits 0-6) and mute (bit 7).
// Volume block bytes: 1 HDMI, 2 line-in, 3 microphone, 5 headphone.
class CaptureBoxBlocks {
public:
    static void addDefaults(ModelDefaults& defaults);
};

}  // namespace Sim
