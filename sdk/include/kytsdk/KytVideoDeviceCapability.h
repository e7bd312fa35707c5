#pragma once

#include "kytsdk/KytList.h"
#include "kytsdk/KytVideoDeviceFrameRate.h"
#include "kytsdk/KytVideoFormat.h"
#include "kytsdk/kytsdk_export.h"

#include <cstdint>

namespace KYTSDK::Device {

// One format and frame size a video source offers, with its frame rates.
class KYTSDK_EXPORT KytVideoDeviceCapability {
public:
    KytVideoFormat format = KYT_VIDEO_FORMAT_UNKNOWN;
    std::int32_t width = 0;
    std::int32_t height = 0;
    KytList<KytVideoDeviceFrameRate> frameRates;
};

}  // namespace KYTSDK::Device
