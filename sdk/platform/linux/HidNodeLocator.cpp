/*
 * Matches hidraw nodes to a device path by climbing sysfs folders from both sides to the USB
 * device that owns each. Nodes on the very same USB device win; nodes of a sibling under the same
 * hub are a fallback, used only when the choice is unambiguous.
 */
#include "platform/linux/HidNodeLocator.h"

#include <map>
#include <vector>

namespace KYTSDK::Platform {

namespace {

constexpr DeviceKind kRecordKinds[] = {DeviceKind::Video, DeviceKind::Audio, DeviceKind::Serial, DeviceKind::Hid};

}  // namespace

HidNodeLocator::HidNodeLocator(const SysfsRoot& sysfs)
    : m_sysfs(sysfs)
    , m_paths(sysfs)
{
}

std::vector<std::string> HidNodeLocator::nodesForDevice(const std::string& devicePath, std::uint16_t vendorId,
                                                        std::uint16_t productId) const
{
    // Empty when no node answers to the path or when the one that does is not on USB; both give an
    // empty list.
    const auto usbDevice = usbDeviceOfPath(devicePath);
    if (!usbDevice)
        return {};
    std::vector<std::string> onIt;
    // The hub's other USB devices with these ids, each with its nodes.
    std::map<std::filesystem::path, std::vector<std::string>> besideIt;
    const auto hub = usbDevice->parent_path();
    for (const DeviceNode& node : m_paths.nodes(DeviceKind::Hid)) {
        const auto owner = usbDeviceOf(node.deviceFolder);
        if (!owner || !hasIds(*owner, vendorId, productId))
            continue;
        // With a video device at "3-2.1" and a microcontroller at "3-2.4", the owners differ but
        // both have "3-2" as parent, so the node is collected as a sibling.
        if (*owner == *usbDevice)
            onIt.push_back(node.name);
        else if (owner->parent_path() == hub)
            besideIt[*owner].push_back(node.name);
    }
    if (!onIt.empty())
        return onIt;
    // The map counts USB devices, not nodes: one sibling with two hidraw nodes still qualifies,
    // while two siblings with one node each do not.
    if (besideIt.size() == 1 && isHubInsideBox(hub))
        return besideIt.begin()->second;
    return {};
}

std::optional<std::string> HidNodeLocator::nodeForDevice(const std::string& devicePath, std::uint16_t vendorId,
                                                         std::uint16_t productId) const
{
    const std::vector<std::string> nodes = nodesForDevice(devicePath, vendorId, productId);
    if (nodes.empty())
        return std::nullopt;
    return nodes.front();
}

std::optional<std::string> HidNodeLocator::instanceOf(const std::string& hidrawName) const
{
    const auto node = m_paths.nodeNamed(DeviceKind::Hid, hidrawName);
    if (!node)
        return std::nullopt;
    return m_paths.instanceOf(*node);
}

std::optional<std::filesystem::path> HidNodeLocator::usbDeviceOf(const std::filesystem::path& deviceFolder) const
{
    // The nearest folder with an idVendor has to win, since hubs further up carry that attribute
    // too.
    for (auto folder = deviceFolder; folder != folder.parent_path() && folder != m_sysfs.root();
         folder = folder.parent_path()) {
        if (m_sysfs.readText(folder, "idVendor"))
            return folder;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> HidNodeLocator::usbDeviceOfPath(const std::string& devicePath) const
{
    // The first kind with a matching node decides, even if that node then turns out to be off USB.
    for (DeviceKind kind : kRecordKinds) {
        if (const auto node = m_paths.find(devicePath, m_paths.nodes(kind)))
            return usbDeviceOf(node->deviceFolder);
    }
    return std::nullopt;
}

bool HidNodeLocator::hasIds(const std::filesystem::path& usbDevice, std::uint16_t vendorId,
                            std::uint16_t productId) const
{
    return m_sysfs.readHex(usbDevice, "idVendor") == vendorId && m_sysfs.readHex(usbDevice, "idProduct") == productId;
}

// The parent of a USB device may be a root hub, which has an idVendor as well, so the attribute
// alone cannot tell the two apart.
bool HidNodeLocator::isHubInsideBox(const std::filesystem::path& hub) const
{
    // A root hub ("usb1") is the host's own: everything plugged into the machine hangs there.
    return m_sysfs.readText(hub, "idVendor").has_value() && hub.filename().string().rfind("usb", 0) != 0;
}

}  // namespace KYTSDK::Platform
