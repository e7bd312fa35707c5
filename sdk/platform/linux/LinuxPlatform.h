#pragma once

#include "platform/SysfsRoot.h"
#include "platform/linux/LinuxCameraControls.h"
#include "platform/linux/LinuxXuTransport.h"

namespace KYTSDK::Platform {

// The Linux backends of the device seams over the real /sys and /dev, one set per process.
class LinuxPlatform {
public:
    // Never destroyed, so controllers closed at exit still reach it.
    static LinuxPlatform& instance();

    XuTransport& xuTransport();
    CameraControls& cameraControls();

private:
    LinuxPlatform();

    SysfsRoot m_sysfs;
    LinuxXuTransport m_xuTransport;
    LinuxCameraControls m_cameraControls;
};

}  // namespace KYTSDK::Platform
