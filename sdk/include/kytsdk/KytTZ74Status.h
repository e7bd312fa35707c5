#pragma once

#include "kytsdk/KytFrameRate.h"
#include "kytsdk/KytResolution.h"
#include "kytsdk/KytVideoFormat.h"

#include <cstdint>

namespace KYTSDK::Device::Controller {

// What the TZ74 accessory reports: eight 12-bit values, two state bits and, when the video
// fields are valid, the format it sends.
struct KytTZ74Status {
    std::int32_t values[8] = {};
    bool stateBit4 = false;
    std::int32_t stateBit5 = 0;
    bool videoValid = false;
    KytVideoFormat videoFormat = KYT_VIDEO_FORMAT_UNKNOWN;
    KytResolution resolution;
    KytFrameRate frameRate;
};

}  // namespace KYTSDK::Device::Controller
