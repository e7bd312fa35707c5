#pragma once

#include "channels/camera/DeviceControl.h"
#include "platform/CameraControls.h"

#include <memory>

namespace KYTSDK::Device::Controller {

// The camera controls of a video device: image controls (brightness to gain, backlight
// compensation), camera controls (exposure, focus, low light compensation, zoom, pan, tilt)
// and the power line frequency of the video-processing unit.
class WinDeviceControl final : public DeviceControl {
public:
    explicit WinDeviceControl(Platform::CameraControls& cameraControls);

    KytResult openDevice(const KytDevice& device) override;
    void close() override;
    KytResult isSupported(KytDeviceSetting setting, bool& supported) override;
    KytResult getRange(KytDeviceSetting setting, KytDeviceControlRange& range) override;
    KytResult getValue(KytDeviceSetting setting, std::int32_t& value) override;
    KytResult setValue(KytDeviceSetting setting, std::int32_t value) override;
    KytResult getControlMode(KytDeviceSetting setting, ControlFlag& mode) override;
    KytResult setControlMode(KytDeviceSetting setting, ControlFlag mode) override;

private:
    Platform::CameraControls& m_cameraControls;
    std::unique_ptr<Platform::CameraSession> m_session;
};

}  // namespace KYTSDK::Device::Controller
