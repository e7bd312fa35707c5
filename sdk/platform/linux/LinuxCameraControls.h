#pragma once

#include "platform/CameraControls.h"
#include "platform/linux/CaptureNodeLocator.h"

namespace KYTSDK::Platform {

// Camera controls as the V4L2 controls of the device's capture node.
class LinuxCameraControls final : public CameraControls {
public:
    LinuxCameraControls(const SysfsRoot& sysfs, std::filesystem::path deviceRoot = "/dev");

    std::unique_ptr<CameraSession> open(const std::string& devicePath) override;

private:
    const CaptureNodeLocator m_locator;
};

}  // namespace KYTSDK::Platform
