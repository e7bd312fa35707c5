/*
 * Builds one set of camera backends over a shared sysfs root on first use and hands out references
 * to them.
 */
#include "platform/linux/LinuxPlatform.h"

namespace KYTSDK::Platform {

LinuxPlatform& LinuxPlatform::instance()
{
    static LinuxPlatform* const platform = new LinuxPlatform;
    return *platform;
}

LinuxPlatform::LinuxPlatform()
    : m_xuTransport(m_sysfs)
    , m_cameraControls(m_sysfs)
{
}

XuTransport& LinuxPlatform::xuTransport()
{
    return m_xuTransport;
}

CameraControls& LinuxPlatform::cameraControls()
{
    return m_cameraControls;
}

}  // namespace KYTSDK::Platform
