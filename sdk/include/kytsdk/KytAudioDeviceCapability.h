#pragma once

#include "kytsdk/KytList.h"
#include "kytsdk/kytsdk_export.h"

#include <cstdint>

namespace KYTSDK::Device {

// One audio format and sample rate a device offers, with its channel counts.
class KYTSDK_EXPORT KytAudioDeviceCapability {
public:
    // Audio format id as discovery assigns it.
    std::int32_t format = 0;
    std::int32_t sampleRate = 0;
    KytList<int> channels;
};

}  // namespace KYTSDK::Device
