/*
 * Converts pan and tilt between arc-seconds and whole degrees, rounding on the way to degrees and
 * clamping on the way back.
 */
#include "platform/linux/PanTiltAngle.h"

#include <algorithm>

namespace KYTSDK::Platform {

namespace {

constexpr std::int64_t kArcSecondsPerDegree = 3600;

}  // namespace

std::int32_t PanTiltAngle::toDegrees(std::int32_t arcSeconds)
{
    const std::int64_t value = arcSeconds;
    // Division truncates toward zero, so half a degree is added with the value's own sign: 5400
    // gives 7200 / 3600 = 2, and -5400 gives -2.
    const std::int64_t half = value < 0 ? -kArcSecondsPerDegree / 2 : kArcSecondsPerDegree / 2;
    return static_cast<std::int32_t>((value + half) / kArcSecondsPerDegree);
}

CameraPropertyRange PanTiltAngle::toDegrees(const CameraPropertyRange& arcSeconds)
{
    CameraPropertyRange degrees = arcSeconds;
    degrees.min = toDegrees(arcSeconds.min);
    degrees.max = toDegrees(arcSeconds.max);
    degrees.step = std::max(toDegrees(arcSeconds.step), 1);
    degrees.defaultValue = toDegrees(arcSeconds.defaultValue);
    return degrees;
}

std::int32_t PanTiltAngle::toArcSeconds(std::int32_t degrees, const CameraPropertyRange& arcSecondRange)
{
    // The product is 64-bit, so large angles cannot overflow before the clamp. With a maximum of
    // 5400, shown as 2 degrees, 2 gives 7200 and is brought back to 5400.
    const std::int64_t arcSeconds = degrees * kArcSecondsPerDegree;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(arcSeconds, arcSecondRange.min, arcSecondRange.max));
}

}  // namespace KYTSDK::Platform
