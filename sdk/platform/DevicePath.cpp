/*
 * Turns Linux sysfs nodes into Windows-style device interface paths and finds the node a path
 * belongs to. Nodes come from a class folder or the PCI device list, each with its resolved device
 * folder. A walk up from that folder finds the USB interface or PCI function that supplies the
 * ids, which are joined with an instance text and the class GUID of the node's kind. Paths are not
 * stored in the nodes, so a lookup builds the path of one candidate after another and compares.
 */
#include "platform/DevicePath.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <system_error>

namespace KYTSDK::Platform {

namespace {

// The folder that gives a node its ids: the USB interface it hangs under, or its PCI function.
struct IdSource {
    enum class Bus { Usb, Pci };
    Bus bus;
    std::filesystem::path folder;
};

std::string_view classFolderOf(DeviceKind kind)
{
    switch (kind) {
    case DeviceKind::Video:
        return "video4linux";
    case DeviceKind::Audio:
        return "sound";
    case DeviceKind::Hid:
        return "hidraw";
    case DeviceKind::Serial:
        return "tty";
    }
    return {};
}

bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

// The sound and tty classes also list nodes that are no device of their own
// (controlC0, pcmC0D0p, tty0, ttyS0).
bool isListedNode(DeviceKind kind, std::string_view name)
{
    switch (kind) {
    case DeviceKind::Audio:
        return startsWith(name, "card");
    case DeviceKind::Serial:
        return startsWith(name, "ttyACM") || startsWith(name, "ttyUSB");
    case DeviceKind::Video:
    case DeviceKind::Hid:
        return true;
    }
    return false;
}

std::string lowerCase(std::string_view text)
{
    std::string lower(text);
    // std::tolower is undefined for negative values other than EOF, so each character is taken as
    // unsigned.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char character) { return static_cast<char>(std::tolower(character)); });
    return lower;
}

// digits is a minimum width filled with zeros: hex(0x5, 2) gives "05", while a longer value keeps
// all its digits. The buffer holds the 16 digits of a 64-bit value and the terminator.
std::string hex(unsigned long value, int digits)
{
    char text[17];
    std::snprintf(text, sizeof text, "%0*lx", digits, value);
    return text;
}

bool has(const SysfsRoot& sysfs, const std::filesystem::path& folder, std::string_view attribute)
{
    return sysfs.readText(folder, attribute).has_value();
}

// The upward walk stops where a folder equals the root as a path, so links within the root are
// resolved first; on an error the root is used as given.
std::filesystem::path resolvedRoot(const SysfsRoot& sysfs)
{
    std::error_code error;
    auto root = std::filesystem::weakly_canonical(sysfs.root(), error);
    return error ? sysfs.root() : root;
}

// Walks up from the node's device folder to the nearest folder that carries bus ids. A USB
// device reached before any of its interfaces (a node on the device itself) gives no source:
// its ids would otherwise be taken from the host controller's PCI function further up.
std::optional<IdSource> idSourceOf(const SysfsRoot& sysfs, const std::filesystem::path& deviceFolder)
{
    const auto root = resolvedRoot(sysfs);
    // The parent of "/" is "/" itself, so the second test ends the walk for a folder that does not
    // lie under the root.
    for (auto folder = deviceFolder; folder != root && folder != folder.parent_path(); folder = folder.parent_path()) {
        if (has(sysfs, folder, "bInterfaceNumber")) {
            return IdSource{IdSource::Bus::Usb, folder};
        }
        if (has(sysfs, folder, "idVendor")) {
            return std::nullopt;
        }
        // Devices on other buses, virtio for one, also have vendor and device files;
        // subsystem_vendor tells a PCI function apart, and without it the walk goes on upwards.
        if (has(sysfs, folder, "vendor") && has(sysfs, folder, "device") && has(sysfs, folder, "subsystem_vendor")) {
            return IdSource{IdSource::Bus::Pci, folder};
        }
    }
    return std::nullopt;
}

std::string instanceOfSource(const SysfsRoot& sysfs, const IdSource& source)
{
    if (source.bus == IdSource::Bus::Pci) {
        return instanceTextOf(source.folder.filename().string());
    }
    const auto usbDevice = source.folder.parent_path();
    const auto serial = sysfs.readText(usbDevice, "serial");
    // Without a serial number the USB folder name stands in, so "1-2" gives "1_2" and the instance
    // then depends on the port the device is plugged into.
    return instanceTextOf(serial && !serial->empty() ? *serial : usbDevice.filename().string());
}

std::optional<std::string> usbHardwareId(const SysfsRoot& sysfs, const std::filesystem::path& interfaceFolder)
{
    const auto usbDevice = interfaceFolder.parent_path();
    const auto vendor = sysfs.readHex(usbDevice, "idVendor");
    const auto product = sysfs.readHex(usbDevice, "idProduct");
    const auto interfaceNumber = sysfs.readHex(interfaceFolder, "bInterfaceNumber");
    if (!vendor || !product || !interfaceNumber) {
        return std::nullopt;
    }
    // Vendor 0x1234, product 0xab and interface 0 give "usb#vid_1234&pid_00ab&mi_00".
    return "usb#vid_" + hex(*vendor, 4) + "&pid_" + hex(*product, 4) + "&mi_" + hex(*interfaceNumber, 2);
}

std::optional<std::string> pciHardwareId(const SysfsRoot& sysfs, const std::filesystem::path& functionFolder)
{
    const auto vendor = sysfs.readHex(functionFolder, "vendor");
    const auto device = sysfs.readHex(functionFolder, "device");
    const auto subsystemVendor = sysfs.readHex(functionFolder, "subsystem_vendor");
    const auto subsystemDevice = sysfs.readHex(functionFolder, "subsystem_device");
    const auto revision = sysfs.readHex(functionFolder, "revision");
    if (!vendor || !device || !subsystemVendor || !subsystemDevice || !revision) {
        return std::nullopt;
    }
    // The subsystem device goes in the high half and the vendor in the low half: device 0x0012 and
    // vendor 0x3456 give "00123456". The masks keep the result within eight digits.
    const unsigned long subsystem = (*subsystemDevice & 0xffffUL) << 16 | (*subsystemVendor & 0xffffUL);
    return "pci#ven_" + hex(*vendor, 4) + "&dev_" + hex(*device, 4) + "&subsys_" + hex(subsystem, 8) + "&rev_" +
           hex(*revision, 2);
}

}  // namespace

std::string_view classGuidOf(DeviceKind kind)
{
    switch (kind) {
    case DeviceKind::Video:
        return VideoClassGuid;
    case DeviceKind::Audio:
        return AudioClassGuid;
    case DeviceKind::Hid:
        return HidClassGuid;
    case DeviceKind::Serial:
        return SerialClassGuid;
    }
    return {};
}

// '#' and '\\' separate the parts of a path, so neither may remain inside the instance: "AB-12 #3"
// becomes "ab_12__3". Different raw texts can end up equal, as "a-b" and "a_b" do.
std::string instanceTextOf(std::string_view raw)
{
    std::string instance = lowerCase(raw);
    std::replace_if(
        instance.begin(), instance.end(),
        [](unsigned char character) {
            return character == '-' || character == '#' || character == '\\' || character <= ' ' || character > '~';
        },
        '_');
    return instance;
}

// A name such as video0 can pass to another device after a replug, so the device folder is
// compared as well.
bool DeviceNode::operator==(const DeviceNode& other) const
{
    return kind == other.kind && name == other.name && deviceFolder == other.deviceFolder;
}

DevicePath::DevicePath(const SysfsRoot& sysfs)
    : m_sysfs(sysfs)
{
}

std::vector<DeviceNode> DevicePath::nodes(DeviceKind kind) const
{
    std::vector<DeviceNode> found;
    for (const auto& name : m_sysfs.listClass(classFolderOf(kind))) {
        // Nodes whose device link does not resolve are left out, like the names the kind does not
        // list.
        if (auto node = isListedNode(kind, name) ? nodeNamed(kind, name) : std::nullopt) {
            found.push_back(std::move(*node));
        }
    }
    return found;
}

std::optional<DeviceNode> DevicePath::nodeNamed(DeviceKind kind, std::string_view name) const
{
    const auto entry = m_sysfs.folder("class") / classFolderOf(kind) / name;
    auto deviceFolder = m_sysfs.resolveLink(entry / "device");
    if (!deviceFolder) {
        return std::nullopt;
    }
    return DeviceNode{kind, std::string(name), std::move(*deviceFolder)};
}

// Nothing is filtered by kind: every function whose link resolves is returned, and kind only
// decides which class GUID pathOf later appends.
std::vector<DeviceNode> DevicePath::pciFunctions(DeviceKind kind) const
{
    std::vector<DeviceNode> found;
    for (const auto& address : m_sysfs.list("bus/pci/devices")) {
        if (auto folder = m_sysfs.resolveLink(m_sysfs.folder("bus/pci/devices") / address)) {
            found.push_back(DeviceNode{kind, address, std::move(*folder)});
        }
    }
    return found;
}

std::optional<std::string> DevicePath::pathOf(const DeviceNode& node) const
{
    const auto source = idSourceOf(m_sysfs, node.deviceFolder);
    if (!source) {
        return std::nullopt;
    }
    const auto hardwareId = source->bus == IdSource::Bus::Usb ? usbHardwareId(m_sysfs, source->folder)
                                                              : pciHardwareId(m_sysfs, source->folder);
    if (!hardwareId) {
        return std::nullopt;
    }
    return "\\\\?\\" + *hardwareId + "#" + instanceOfSource(m_sysfs, *source) + "#" +
           std::string(classGuidOf(node.kind)) + "\\global";
}

// Needs only the id source, so it can still answer where pathOf gives nullopt because an id file
// cannot be read.
std::optional<std::string> DevicePath::instanceOf(const DeviceNode& node) const
{
    const auto source = idSourceOf(m_sysfs, node.deviceFolder);
    if (!source) {
        return std::nullopt;
    }
    return instanceOfSource(m_sysfs, *source);
}

std::optional<DeviceNode> DevicePath::find(std::string_view path, const std::vector<DeviceNode>& candidates) const
{
    // Only the wanted path is lowered; candidates are compared as pathOf builds them, so every
    // part joined there, class GUIDs included, has to be lower case to match.
    const auto wanted = lowerCase(path);
    for (const auto& candidate : candidates) {
        // A candidate without a path gives nullopt, which equals no string and is passed over. Two
        // nodes of one USB interface share a path, and the first in the list wins.
        if (pathOf(candidate) == wanted) {
            return candidate;
        }
    }
    return std::nullopt;
}

}  // namespace KYTSDK::Platform
