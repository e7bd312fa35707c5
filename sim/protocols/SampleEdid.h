#pragma once

#include "sim/Bytes.h"

namespace Sim {

// A well-formed 256-byte EDID image for a device's starting state: base block with one
// 1920 x 1080 at 60 Hz timing at byte 54 and a monitor name at 72, a CTA-861 extension whose
// detailed timings start at byte 4 of the block, both checksums right.
class SampleEdid {
public:
    static Bytes image();
};

}  // namespace Sim
