/*
 * Resolves a device path or a node name to a capture node through the sysfs video nodes, then
 * joins the name found to the device root. No result is kept between calls.
 */
#include "platform/linux/CaptureNodeLocator.h"

#include "shared/DevicePath.h"

#include <algorithm>

namespace KYTSDK::Platform {

// Only a reference to sysfs is kept, so that object must outlive the locator.
CaptureNodeLocator::CaptureNodeLocator(const SysfsRoot& sysfs, std::filesystem::path deviceRoot)
    : m_sysfs(sysfs)
    , m_deviceRoot(std::move(deviceRoot))
{
}

std::optional<CaptureNode> CaptureNodeLocator::find(const std::string& devicePath) const
{
    const DevicePath paths(m_sysfs);
    std::vector<DeviceNode> candidates = paths.nodes(DeviceKind::Video);
    // A metadata node shares its capture node's path, so it has to go before the search, which
    // could otherwise settle on it.
    candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                    [this](const DeviceNode& node) { return !isCaptureNode(node.name); }),
                     candidates.end());
    const auto node = paths.find(devicePath, candidates);
    if (!node)
        return std::nullopt;
    return CaptureNode{node->name, m_deviceRoot / node->name, node->deviceFolder};
}

std::optional<CaptureNode> CaptureNodeLocator::named(const std::string& nodeName) const
{
    // No index filter applies here: a metadata node asked for by name is returned as well.
    const auto node = DevicePath(m_sysfs).nodeNamed(DeviceKind::Video, nodeName);
    if (!node)
        return std::nullopt;
    return CaptureNode{node->name, m_deviceRoot / node->name, node->deviceFolder};
}

// A node without an index attribute comes from a driver that makes one node per function.
bool CaptureNodeLocator::isCaptureNode(const std::string& nodeName) const
{
    const auto index = m_sysfs.readText(m_sysfs.folder("class/video4linux") / nodeName, "index");
    return !index || *index == "0";
}

}  // namespace KYTSDK::Platform
