#pragma once

#include "kytsdk/KytDevice.h"
#include "kytsdk/kytsdk_export.h"

namespace KYTSDK::Device {

// A serial port of a device.
class KYTSDK_EXPORT KytSerialDevice : public KytDevice {
public:
    KytSerialDevice();
    KytSerialDevice(const KytSerialDevice& other);
    ~KytSerialDevice();
    KytSerialDevice& operator=(const KytSerialDevice& other);
};

}  // namespace KYTSDK::Device
