#pragma once

#include "kytsdk/KytFrameRate.h"
#include "kytsdk/kytsdk_export.h"

namespace KYTSDK::Device {

// A range of frame rates a video capability offers; a single rate has both ends equal.
class KYTSDK_EXPORT KytVideoDeviceFrameRate {
public:
    KytFrameRate minFrameRate;
    KytFrameRate maxFrameRate;
};

}  // namespace KYTSDK::Device
