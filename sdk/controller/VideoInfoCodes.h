#pragma once

#include "kytsdk/KytFrameRate.h"
#include "kytsdk/KytResolution.h"
#include "kytsdk/KytVideoFormat.h"

#include <cstdint>

namespace KYTSDK {

// The codes by which the webcams report the stream they send (the video-info block, and the
// video fields of the TZ74 status). Each decoder writes its output only for a code it knows
// and answers whether it did.
class VideoInfoCodes {
public:
    // Pixel format code, three bits: 0 YUY2, 1 JPEG, 2 NV12.
    static bool decodeFormat(std::uint8_t code, KytVideoFormat& format);
    // Resolution code, four bits: 0 (none) to 11.
    static bool decodeResolution(std::uint8_t code, KytResolution& resolution);
    // Frame-rate code, four bits: 0 (none) to 8.
    static bool decodeFrameRate(std::uint8_t code, KytFrameRate& frameRate);
};

}  // namespace KYTSDK
