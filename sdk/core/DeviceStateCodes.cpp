/*
 * Maps bit depths and audio sample rates to small device-state codes by exact match and keeps no
 * state, so a near value such as 44000 Hz yields 0, not the closest code.
 */
#include "core/DeviceStateCodes.h"

namespace KYTSDK::DeviceStateCodes {

std::uint32_t bitDepthCode(std::uint32_t bitsPerComponent)
{
    switch (bitsPerComponent) {
    case 6:
        return 1;
    case 8:
        return 2;
    case 10:
        return 3;
    case 12:
        return 4;
    case 16:
        return 5;
    default:
        return 0;
    }
}

std::uint32_t sampleRateCode(std::uint32_t hertz)
{
    switch (hertz) {
    case 32000:
        return 1;
    case 44100:
        return 2;
    case 48000:
        return 3;
    default:
        return 0;
    }
}

}  // namespace KYTSDK::DeviceStateCodes
