#pragma once

#include "platform/CameraControls.h"

#include <cstdint>

namespace KYTSDK::Platform {

// The SDK gives pan and tilt in whole degrees, as the camera-control properties it was written
// against do; V4L2's absolute pan and tilt count arc-seconds (3600 to the degree).
class PanTiltAngle {
public:
    // Rounded to the nearest degree, halves away from zero.
    static std::int32_t toDegrees(std::int32_t arcSeconds);
    // A control's range in degrees; its step never below one degree, since no finer angle can
    // be asked for. The capabilities are left as they are.
    static CameraPropertyRange toDegrees(const CameraPropertyRange& arcSeconds);
    // The angle in arc-seconds, kept inside the control's range: a rounded bound of the range
    // in degrees may lie just outside the device's own.
    static std::int32_t toArcSeconds(std::int32_t degrees, const CameraPropertyRange& arcSecondRange);
};

}  // namespace KYTSDK::Platform
