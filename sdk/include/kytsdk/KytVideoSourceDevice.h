#pragma once

#include "kytsdk/KytDevice.h"
#include "kytsdk/KytList.h"
#include "kytsdk/KytVideoDeviceCapability.h"
#include "kytsdk/kytsdk_export.h"

namespace KYTSDK::Device {

// A video capture source with the formats it offers.
class KYTSDK_EXPORT KytVideoSourceDevice : public KytDevice {
public:
    KytVideoSourceDevice();
    KytVideoSourceDevice(const KytVideoSourceDevice& other);
    ~KytVideoSourceDevice();
    KytVideoSourceDevice& operator=(const KytVideoSourceDevice& other);

    KytList<KytVideoDeviceCapability> capabilities;
};

}  // namespace KYTSDK::Device
