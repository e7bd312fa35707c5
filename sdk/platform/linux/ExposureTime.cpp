#include "platform/linux/ExposureTime.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace KYTSDK::Platform {

namespace {

constexpr double kUnitsPerSecond = 10000.0;

}  // namespace

std::int32_t ExposureTime::toLog2Seconds(std::int32_t hundredMicroseconds)
{
    // No device exposes for no time at all; the shortest time it can report is one unit.
    const double seconds = std::max(hundredMicroseconds, 1) / kUnitsPerSecond;
    return static_cast<std::int32_t>(std::lround(std::log2(seconds)));
}

std::int32_t ExposureTime::toHundredMicroseconds(std::int32_t log2Seconds)
{
    const double units = std::round(std::exp2(log2Seconds) * kUnitsPerSecond);
    const double largest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(units, 1.0, largest));
}

}  // namespace KYTSDK::Platform
