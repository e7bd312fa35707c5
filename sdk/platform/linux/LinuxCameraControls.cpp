/*
 * Opens a camera session in two steps, either of which can end in null: the locator must find a
 * capture node for the path, and that node must open. The session then owns the open node.
 */
#include "platform/linux/LinuxCameraControls.h"

#include "platform/linux/LinuxCameraSession.h"

namespace KYTSDK::Platform {

LinuxCameraControls::LinuxCameraControls(const SysfsRoot& sysfs, std::filesystem::path deviceRoot)
    : m_locator(sysfs, std::move(deviceRoot))
{
}

std::unique_ptr<CameraSession> LinuxCameraControls::open(const std::string& devicePath)
{
    const auto node = m_locator.find(devicePath);
    if (!node)
        return nullptr;
    auto v4l2Node = std::make_unique<V4l2Node>(node->deviceNode.string());
    if (!v4l2Node->isOpen())
        return nullptr;
    return std::make_unique<LinuxCameraSession>(std::move(v4l2Node));
}

}  // namespace KYTSDK::Platform
