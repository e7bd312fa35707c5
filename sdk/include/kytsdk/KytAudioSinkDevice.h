#pragma once

#include "kytsdk/KytAudioDeviceCapability.h"
#include "kytsdk/KytDevice.h"
#include "kytsdk/KytList.h"
#include "kytsdk/kytsdk_export.h"

namespace KYTSDK::Device {

// An audio render sink with the formats it offers.
class KYTSDK_EXPORT KytAudioSinkDevice : public KytDevice {
public:
    KytAudioSinkDevice();
    KytAudioSinkDevice(const KytAudioSinkDevice& other);
    ~KytAudioSinkDevice();
    KytAudioSinkDevice& operator=(const KytAudioSinkDevice& other);

    KytList<KytAudioDeviceCapability> capabilities;
};

}  // namespace KYTSDK::Device
