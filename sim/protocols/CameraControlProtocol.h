#pragma once

#include "sim/ProtocolTable.h"

#include <nlohmann/json.hpp>

namespace Sim {

// The device side of a camera's image and camera controls, as a UVC camera answers them.
//
// State key "controls": name -> {"value", "min", "max", "step", "default", "auto", "capabilities"}
//   "auto"          present when the control has an automatic mode; true while the device drives it
//   "capabilities"  the mode bits its range reports (1 automatic, 2 manual); 3 with "auto", else 2
//
// Each request names its control by number, one byte, in this order:
//    0 brightness   1 contrast   2 hue   3 saturation   4 sharpness   5 gamma   6 whiteBalance
//    7 backlightCompensation   8 gain   9 powerLineFrequency   10 pan   11 tilt   12 zoom
//   13 exposure (log2 seconds)   14 focus   15 exposurePriority
// Numbers and flags that follow are 32-bit little-endian; flags are 1 automatic, 2 manual.
//   "camera.range"  request: number                 reply: min, max, step, default, capabilities
//   "camera.get"    request: number                 reply: value, flags
//   "camera.set"    request: number, value, flags   no reply
// A manual set writes the value and makes the control manual; an automatic set hands the control
// to the device and keeps its value. A control the device lacks, a value outside the range, a mode
// the control lacks or any other flags stall (TransferFailed).
class CameraControlProtocol {
public:
    static constexpr const char* kRange = "camera.range";
    static constexpr const char* kGet = "camera.get";
    static constexpr const char* kSet = "camera.set";

    static void install(ProtocolTable& table);
    // All sixteen controls as a common webcam offers them; white balance, exposure and focus
    // start automatic, power line frequency at 1 (50 Hz).
    static nlohmann::json familyDefaults();
};

}  // namespace Sim
