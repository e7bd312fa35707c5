#pragma once

#include "kytsdk/KytDeviceType.h"
#include "kytsdk/KytString.h"
#include "kytsdk/KytTransportType.h"
#include "kytsdk/kytsdk_export.h"

namespace KYTSDK::Device {

// The fields every device function record carries, as discovery fills them.
// The field order is shared with applications and must not change.
class KYTSDK_EXPORT KytDevice {
public:
    KytDevice();
    KytDevice(const KytDevice& other);
    ~KytDevice();
    KytDevice& operator=(const KytDevice& other);

    KytDeviceType type = KYT_DEVICE_TYPE_UNKNOWN;
    // Shared by all functions of one physical device.
    KytString containerId;
    // Unique per device function.
    KytString id;
    KytString displayName;
    // The operating system's device interface path.
    KytString path;
    KytTransportType transport = KYT_TRANSPORT_TYPE_UNKNOWN;
    bool builtIn = false;
    bool isDefault = false;
};

}  // namespace KYTSDK::Device
