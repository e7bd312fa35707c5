/*
 * Declares the interface through which a controller opens a camera, reads and writes its settings
 * and switches their automatic or manual mode; answers come back through reference parameters,
 * while the return value tells whether the call succeeded.
 */
#pragma once

#include "kytsdk/ControlFlag.h"
#include "kytsdk/KytDeviceControlRange.h"
#include "kytsdk/KytDeviceSetting.h"
#include "kytsdk/KytResult.h"

#include <cstdint>

namespace KYTSDK::Device {
class KytDevice;
}

namespace KYTSDK::Device::Controller {

// The camera-control channel of one video device.
class DeviceControl {
public:
    // Virtual because DeviceControllerImpl owns its channel through a pointer to this base.
    virtual ~DeviceControl() = default;

    virtual KytResult openDevice(const KytDevice& device) = 0;
    virtual void close() = 0;
    virtual KytResult isSupported(KytDeviceSetting setting, bool& supported) = 0;
    virtual KytResult getRange(KytDeviceSetting setting, KytDeviceControlRange& range) = 0;
    virtual KytResult getValue(KytDeviceSetting setting, std::int32_t& value) = 0;
    virtual KytResult setValue(KytDeviceSetting setting, std::int32_t value) = 0;
    virtual KytResult getControlMode(KytDeviceSetting setting, ControlFlag& mode) = 0;
    virtual KytResult setControlMode(KytDeviceSetting setting, ControlFlag mode) = 0;
};

}  // namespace KYTSDK::Device::Controller
