#pragma once

#include "kytsdk/ControlFlag.h"
#include "kytsdk/KytDeviceControlRange.h"
#include "kytsdk/KytDeviceSetting.h"
#include "kytsdk/KytResult.h"
#include "kytsdk/KytVideoSourceDevice.h"
#include "kytsdk/kytsdk_export.h"

namespace KYTSDK::Device::Controller {

class DeviceControllerImpl;

// The image and camera controls (brightness to tilt) of one video capture device.
// Every operation but the range of low light compensation needs a successful open.
// Results: 0 success; -2 not supported (unknown model or setting, a control the device
// lacks); -12 not open; -1 automatic mode asked of a manual-only setting; open passes on
// the device's failure (-5 bad device id, -11 no capture device). Out arguments are
// written only on success.
class KYTSDK_EXPORT KytDeviceController {
public:
    // The device as discovery reported it.
    explicit KytDeviceController(const KytVideoSourceDevice& device);
    // A device interface path (\\?\usb#vid_...&pid_...); null leaves a controller that
    // cannot open.
    explicit KytDeviceController(const char* devicePath);
    // Closes the controller when it is open.
    ~KytDeviceController();
    KytDeviceController(const KytDeviceController&) = delete;
    KytDeviceController& operator=(const KytDeviceController&) = delete;

    // Finds the device's model and binds its camera controls; 0 at once when already open.
    KytResult open();
    void close();

    KytResult getValue(KytDeviceSetting setting, int& value);
    // Writing a value makes a setting with an automatic mode manual.
    KytResult setValue(KytDeviceSetting setting, int value);
    KytResult getRange(KytDeviceSetting setting, KytDeviceControlRange& range);
    KytResult isSupported(KytDeviceSetting setting, bool& supported);
    KytResult getControlMode(KytDeviceSetting setting, ControlFlag& mode);
    KytResult setControlMode(KytDeviceSetting setting, ControlFlag mode);

private:
    DeviceControllerImpl* m_impl;
};

}  // namespace KYTSDK::Device::Controller
