/*
 * Builds Windows-style device interface paths for Linux sysfs nodes and finds the node that a path
 * belongs to. For each node it walks up from the device folder to the USB interface or PCI
 * function above, reads the ids there and frames them with an instance text and a class GUID.
 * Paths are not parsed back: the lookups rebuild the path of each candidate and compare the text
 * exactly, so a change to the format changes what matches. Ids that cannot be read give no path,
 * and such a node is passed over.
 */
#include "shared/DevicePath.h"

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
    // substr stops at the end of the text, so a text shorter than the prefix simply compares
    // unequal.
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
    // The lambda takes unsigned char because tolower is undefined for negative values, which a
    // plain char above 0x7F can be.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char character) { return static_cast<char>(std::tolower(character)); });
    return lower;
}

std::string hex(unsigned long value, int digits)
{
    // Room for the 16 digits of a 64-bit value and the terminator. The digits argument is a
    // minimum width: hex(0xab, 4) gives "00ab", while a wider value is not cut.
    char text[17];
    std::snprintf(text, sizeof text, "%0*lx", digits, value);
    return text;
}

bool has(const SysfsRoot& sysfs, const std::filesystem::path& folder, std::string_view attribute)
{
    return sysfs.readText(folder, attribute).has_value();
}

std::filesystem::path resolvedRoot(const SysfsRoot& sysfs)
{
    std::error_code error;
    // Device folders come from resolved links, so the root is resolved too; otherwise the walk in
    // idSourceOf might not recognise it and would climb past it. If resolving fails, the root is
    // used as given.
    auto root = std::filesystem::weakly_canonical(sysfs.root(), error);
    return error ? sysfs.root() : root;
}

// Walks up from the node's device folder to the nearest folder that carries bus ids. A USB
// device reached before any of its interfaces (a node on the device itself) gives no source:
// its ids would otherwise be taken from the host controller's PCI function further up.
std::optional<IdSource> idSourceOf(const SysfsRoot& sysfs, const std::filesystem::path& deviceFolder)
{
    const auto root = resolvedRoot(sysfs);
    // The second condition ends the walk at the top of the file system, where a folder is its own
    // parent.
    for (auto folder = deviceFolder; folder != root && folder != folder.parent_path(); folder = folder.parent_path()) {
        // The interface test has to come before the idVendor test, since the interface folder lies
        // below the USB device folder. A node at ".../1-2/1-2:1.0/x" stops at "1-2:1.0" and never
        // looks at "1-2".
        if (has(sysfs, folder, "bInterfaceNumber")) {
            return IdSource{IdSource::Bus::Usb, folder};
        }
        if (has(sysfs, folder, "idVendor")) {
            return std::nullopt;
        }
        // All three attributes are required, so a folder that merely has a "vendor" file is not
        // taken for a PCI function.
        if (has(sysfs, folder, "vendor") && has(sysfs, folder, "device") && has(sysfs, folder, "subsystem_vendor")) {
            return IdSource{IdSource::Bus::Pci, folder};
        }
    }
    return std::nullopt;
}

std::string instanceOfSource(const SysfsRoot& sysfs, const IdSource& source)
{
    if (source.bus == IdSource::Bus::Pci) {
        return pciInstanceOf(source.folder.filename().string());
    }
    const auto usbDevice = source.folder.parent_path();
    const auto serial = sysfs.readText(usbDevice, "serial");
    // Without a serial the name of the USB device's folder stands in, such as "1-2", which becomes
    // "1_2". That instance follows the port, so the path changes when the device is plugged in
    // elsewhere.
    return instanceTextOf(serial && !serial->empty() ? *serial : usbDevice.filename().string());
}

std::optional<UsbInterfaceIds> usbIdsOf(const SysfsRoot& sysfs, const std::filesystem::path& interfaceFolder)
{
    const auto usbDevice = interfaceFolder.parent_path();
    const auto vendor = sysfs.readHex(usbDevice, "idVendor");
    const auto product = sysfs.readHex(usbDevice, "idProduct");
    const auto interfaceNumber = sysfs.readHex(interfaceFolder, "bInterfaceNumber");
    // One unreadable attribute drops the whole set, so no path is built from partial ids, for
    // instance when the device is unplugged during the reads.
    if (!vendor || !product || !interfaceNumber) {
        return std::nullopt;
    }
    return UsbInterfaceIds{*vendor, *product, *interfaceNumber};
}

std::optional<PciFunctionIds> pciIdsOf(const SysfsRoot& sysfs, const std::filesystem::path& functionFolder)
{
    const auto vendor = sysfs.readHex(functionFolder, "vendor");
    const auto device = sysfs.readHex(functionFolder, "device");
    const auto subsystemVendor = sysfs.readHex(functionFolder, "subsystem_vendor");
    const auto subsystemDevice = sysfs.readHex(functionFolder, "subsystem_device");
    const auto revision = sysfs.readHex(functionFolder, "revision");
    if (!vendor || !device || !subsystemVendor || !subsystemDevice || !revision) {
        return std::nullopt;
    }
    return PciFunctionIds{*vendor, *device, *subsystemVendor, *subsystemDevice, *revision};
}

std::string framed(const std::string& hardwareId, std::string_view instance, DeviceKind kind)
{
    // The '#' characters separate the fields, which is why the instance must already be free of
    // them.
    return "\\\\?\\" + hardwareId + "#" + std::string(instance) + "#" + std::string(classGuidOf(kind)) +
           "\\global";
}

std::optional<std::string> pathOfSource(const SysfsRoot& sysfs, const IdSource& source, DeviceKind kind)
{
    const auto instance = instanceOfSource(sysfs, source);
    if (source.bus == IdSource::Bus::Usb) {
        const auto ids = usbIdsOf(sysfs, source.folder);
        return ids ? std::optional<std::string>(usbInterfacePath(*ids, instance, kind)) : std::nullopt;
    }
    const auto ids = pciIdsOf(sysfs, source.folder);
    return ids ? std::optional<std::string>(pciFunctionPath(*ids, instance, kind)) : std::nullopt;
}

// The part of a path before its interface class.
std::string_view withoutClass(std::string_view path)
{
    // Without a "#{" find returns npos and the path is returned whole, so paths with and without
    // their class can be compared.
    return path.substr(0, path.find("#{"));
}

}  // namespace

std::string_view classGuidOf(DeviceKind kind)
{
    switch (kind) {
    case DeviceKind::Video:
        return kVideoClassGuid;
    case DeviceKind::Audio:
        return kAudioClassGuid;
    case DeviceKind::Hid:
        return kHidClassGuid;
    case DeviceKind::Serial:
        return kSerialClassGuid;
    }
    return {};
}

std::string usbInterfacePath(const UsbInterfaceIds& ids, std::string_view instance, DeviceKind kind)
{
    // Vendor 0x1234, product 0xab and interface 2 give "usb#vid_1234&pid_00ab&mi_02". The mask
    // keeps the interface number to two digits.
    return framed("usb#vid_" + hex(ids.vendor, 4) + "&pid_" + hex(ids.product, 4) + "&mi_" +
                      hex(ids.interfaceNumber & 0xffUL, 2),
                  instance, kind);
}

std::string pciFunctionPath(const PciFunctionIds& ids, std::string_view instance, DeviceKind kind)
{
    // Windows writes the subsystem as one number, the subsystem's device id in the high half.
    const unsigned long subsystem = (ids.subsystemDevice & 0xffffUL) << 16 | (ids.subsystemVendor & 0xffffUL);
    // Subsystem device 0x1234 of subsystem vendor 0xabcd gives "subsys_1234abcd".
    return framed("pci#ven_" + hex(ids.vendor, 4) + "&dev_" + hex(ids.device, 4) + "&subsys_" + hex(subsystem, 8) +
                      "&rev_" + hex(ids.revision, 2),
                  instance, kind);
}

// An address such as "0000:03:00.0" comes out unchanged, since colons and dots are kept.
std::string pciInstanceOf(std::string_view address)
{
    return instanceTextOf(address);
}

// Cuts the class field together with the "\global" behind it: "usb#ids#a1#{class}\global" becomes
// "usb#ids#a1". A path without '#' is returned as it is.
std::string_view withoutLastField(std::string_view path)
{
    const auto lastHash = path.rfind('#');
    return lastHash == std::string_view::npos ? path : path.substr(0, lastHash);
}

// Makes a raw serial, folder name or address fit one path field: "AB-12 #3" becomes "ab_12__3".
// Different raw texts can give the same result ("A-1" and "A_1"), so it cannot be turned back.
std::string instanceTextOf(std::string_view raw)
{
    std::string instance = lowerCase(raw);
    std::replace_if(
        instance.begin(), instance.end(),
        [](unsigned char character) {
            // The last test also covers bytes above 0x7F, so a UTF-8 character of two bytes
            // becomes two underscores.
            return character == '-' || character == '#' || character == '\\' || character <= ' ' || character > '~';
        },
        '_');
    return instance;
}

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
        // Names are filtered before the link is resolved. An entry without a "device" link is left
        // out as well.
        if (auto node = isListedNode(kind, name) ? nodeNamed(kind, name) : std::nullopt) {
            found.push_back(std::move(*node));
        }
    }
    return found;
}

// Does not apply the isListedNode filter: any name with a "device" link in the class folder gives
// a node.
std::optional<DeviceNode> DevicePath::nodeNamed(DeviceKind kind, std::string_view name) const
{
    const auto entry = m_sysfs.folder("class") / classFolderOf(kind) / name;
    auto deviceFolder = m_sysfs.resolveLink(entry / "device");
    if (!deviceFolder) {
        return std::nullopt;
    }
    return DeviceNode{kind, std::string(name), std::move(*deviceFolder)};
}

// Lists every PCI function with a resolvable folder, whatever it does; kind is only a label that
// decides the class GUID in the paths built later. The node's name is the PCI address.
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
    return source ? pathOfSource(m_sysfs, *source, node.kind) : std::nullopt;
}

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
    for (const auto& candidate : candidates) {
        // pathOf may give nullopt, which compares unequal to any path, so such a candidate is
        // skipped. The first match wins.
        if (pathOf(candidate) == path) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::optional<DeviceNode> DevicePath::findInterface(std::string_view path,
                                                    const std::vector<DeviceNode>& candidates) const
{
    for (const auto& candidate : candidates) {
        const auto candidatePath = pathOf(candidate);
        // Accepts the path in full or cut before its class. The null check comes first because the
        // comparisons dereference the optional.
        if (candidatePath && (*candidatePath == path || withoutLastField(*candidatePath) == path)) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> DevicePath::busDeviceFolderOf(std::string_view path) const
{
    const auto wanted = withoutClass(path);
    // PCI functions are candidates in their own right, so a function without any class node is
    // still found. Labelling them Video does no harm, as the class is cut off before comparing.
    std::vector<DeviceNode> candidates = pciFunctions(DeviceKind::Video);
    for (const auto kind : {DeviceKind::Video, DeviceKind::Audio, DeviceKind::Hid, DeviceKind::Serial}) {
        auto nodesOfKind = nodes(kind);
        candidates.insert(candidates.end(), nodesOfKind.begin(), nodesOfKind.end());
    }
    for (const auto& candidate : candidates) {
        // The steps of pathOf are repeated here because the source's folder is needed for the
        // result.
        const auto source = idSourceOf(m_sysfs, candidate.deviceFolder);
        const auto candidatePath = source ? pathOfSource(m_sysfs, *source, candidate.kind) : std::nullopt;
        if (candidatePath && withoutClass(*candidatePath) == wanted) {
            // A USB source is the interface folder, so the device is its parent; a PCI function is
            // itself the device.
            return source->bus == IdSource::Bus::Usb ? source->folder.parent_path() : source->folder;
        }
    }
    return std::nullopt;
}

// Takes the function folder directly, without the walk up from a node. The folder's own name must
// be the PCI address, since it becomes the instance.
std::optional<std::string> DevicePath::pciPathOf(const std::filesystem::path& functionFolder, DeviceKind kind) const
{
    const auto ids = pciIdsOf(m_sysfs, functionFolder);
    if (!ids) {
        return std::nullopt;
    }
    return pciFunctionPath(*ids, pciInstanceOf(functionFolder.filename().string()), kind);
}

}  // namespace KYTSDK::Platform
