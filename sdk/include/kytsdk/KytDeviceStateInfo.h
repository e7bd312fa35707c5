#pragma once

#include "kytsdk/kytsdk_export.h"

#include <cstdint>

namespace KYTSDK::Device::Controller {

// What a capture device sees on its input. The caller provides the record and the SDK fills
// the fields the device reports; everything starts at 0 so an unreported field reads "not reported".
class KYTSDK_EXPORT KytDeviceStateInfo {
public:
    // 1 or 2 as the device reports it.
    std::uint32_t statusCode = 0;
    // 1 when a valid input timing is recognised.
    std::uint8_t signalValid = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    // 1 progressive, 0 interlaced.
    std::uint8_t progressive = 0;
    // Hundredths of a hertz: 5994 is 59.94 Hz. The PCIe cards (VX18, VX16D) give whole hertz
    // instead (60 is 60 Hz), as their own information page shows it.
    std::uint32_t frameRate = 0;
    // 1 to 13.
    std::uint32_t colorSpace = 0;
    // 1 or 2.
    std::uint32_t signalCodeA = 0;
    // 1 SDR, 2 HDR.
    std::uint32_t dynamicRange = 0;
    // 1 = 6, 2 = 8, 3 = 10, 4 = 12, 5 = 16 bits per component.
    std::uint32_t bitDepth = 0;
    // Filled by the PCIe card controller only.
    std::uint32_t audioCode = 0;
    // 1 = 32 kHz, 2 = 44.1 kHz, 3 = 48 kHz.
    std::uint32_t audioSampleRate = 0;
    // Filled by the Realtek chip controller only.
    std::uint8_t audioFlag = 0;
    // 1 to 4.
    std::uint32_t signalCodeB = 0;
    // Each 0 or 1.
    std::uint8_t statusBits[6] = {};
    // Each 0 or 1; model 11 only.
    std::uint8_t extBits[5] = {};
    // Model 11 only.
    std::uint32_t extValue = 0;
    std::uint8_t extByte = 0;
};

}  // namespace KYTSDK::Device::Controller
