#pragma once

#include "channels/camera/DeviceControl.h"
#include "core/DeviceModelRecord.h"
#include "kytsdk/KytVideoSourceDevice.h"
#include "platform/CameraControls.h"

#include <memory>

namespace KYTSDK::Device::Controller {

// Behind KytDeviceController: checks the device against the supported-model table at open,
// owns the camera-control channel while open and applies the per-setting and per-model rules.
class DeviceControllerImpl {
public:
    // cameraControls: the SDK's backend (Platform::PlatformBackends::cameraControls).
    DeviceControllerImpl(const KytVideoSourceDevice& device, std::shared_ptr<Platform::CameraControls> cameraControls);
    // From a device interface path; a null path or one without usb#/pci# ids leaves the
    // record without id or transport, so open answers -2.
    DeviceControllerImpl(const char* devicePath, std::shared_ptr<Platform::CameraControls> cameraControls);
    ~DeviceControllerImpl();
    DeviceControllerImpl(const DeviceControllerImpl&) = delete;
    DeviceControllerImpl& operator=(const DeviceControllerImpl&) = delete;

    KytResult open();
    void close();

    KytResult getValue(KytDeviceSetting setting, int& value);
    KytResult setValue(KytDeviceSetting setting, int value);
    KytResult getRange(KytDeviceSetting setting, KytDeviceControlRange& range);
    KytResult isSupported(KytDeviceSetting setting, bool& supported);
    KytResult getControlMode(KytDeviceSetting setting, ControlFlag& mode);
    KytResult setControlMode(KytDeviceSetting setting, ControlFlag mode);

    const KytVideoSourceDevice& device() const;
    const DeviceModelRecord& model() const;

private:
    KytResult findModel(DeviceModelRecord& model) const;
    bool isOpen(const char* function) const;

    DeviceModelRecord m_model;
    KytVideoSourceDevice m_device;
    const std::shared_ptr<Platform::CameraControls> m_cameraControls;
    std::unique_ptr<DeviceControl> m_control;
};

}  // namespace KYTSDK::Device::Controller
