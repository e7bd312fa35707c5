#pragma once

#include <cstdint>

namespace KYTSDK::DeviceStateCodes {

// The device state's bit-depth code of a count of bits per colour component: 1 for 6, 2 for 8,
// 3 for 10, 4 for 12, 5 for 16; 0 (not reported) for any other count.
std::uint32_t bitDepthCode(std::uint32_t bitsPerComponent);

// The device state's audio sample-rate code of a rate in Hz: 1 for 32 kHz, 2 for 44.1 kHz,
// 3 for 48 kHz; 0 (not reported) for any other rate.
std::uint32_t sampleRateCode(std::uint32_t hertz);

}  // namespace KYTSDK::DeviceStateCodes
