#pragma once

#include "kytsdk/KytAudioDeviceCapability.h"
#include "kytsdk/KytDevice.h"
#include "kytsdk/KytList.h"
#include "kytsdk/kytsdk_export.h"

namespace KYTSDK::Device {

// An audio capture source with the formats it offers.
class KYTSDK_EXPORT KytAudioSourceDevice : public KytDevice {
public:
    KytAudioSourceDevice();
    KytAudioSourceDevice(const KytAudioSourceDevice& other);
    ~KytAudioSourceDevice();
    KytAudioSourceDevice& operator=(const KytAudioSourceDevice& other);

    KytList<KytAudioDeviceCapability> capabilities;
};

}  // namespace KYTSDK::Device
