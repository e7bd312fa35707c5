#pragma once

#include "shared/SysfsRoot.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace KYTSDK::Platform {

enum class DeviceKind { Video, Audio, Hid, Serial };

// One interface-class GUID per device kind, the ones Windows gives these interfaces, so that a
// built path reads like the paths the layers above were written against. They only have to stay
// fixed: callers cut a path at its first "#{". Video is the video interface class
// (KSCATEGORY_VIDEO), which a PCI card's audio source exchanges for the capture class.
inline constexpr std::string_view kVideoClassGuid = "{6994ad05-93ef-11d0-a3cc-00a0c9223196}";
inline constexpr std::string_view kAudioClassGuid = "{6994ad04-93ef-11d0-a3cc-00a0c9223196}";
inline constexpr std::string_view kHidClassGuid = "{4d1e55b2-f16f-11cf-88cb-001111000030}";
inline constexpr std::string_view kSerialClassGuid = "{86e0d1e0-8089-11d0-9ce4-08003e301f73}";

std::string_view classGuidOf(DeviceKind kind);

// A serial or port name made fit for the INSTANCE field: lower case, and "-" (the device-id
// parser splits at it), "#", "\", white space and bytes outside printable ASCII become "_".
std::string instanceTextOf(std::string_view raw);

// The ids a USB interface path is built from.
struct UsbInterfaceIds {
    unsigned long vendor = 0;
    unsigned long product = 0;
    unsigned long interfaceNumber = 0;
};

// The ids a PCI function path is built from, as sysfs gives them.
struct PciFunctionIds {
    unsigned long vendor = 0;
    unsigned long device = 0;
    unsigned long subsystemVendor = 0;
    unsigned long subsystemDevice = 0;
    unsigned long revision = 0;
};

// The one builder of every path shape, shared by discovery and the device bench, so that a
// listed record and a simulated channel name a device the same way. instance: the INSTANCE
// field as instanceTextOf gives it.
std::string usbInterfacePath(const UsbInterfaceIds& ids, std::string_view instance, DeviceKind kind);
std::string pciFunctionPath(const PciFunctionIds& ids, std::string_view instance, DeviceKind kind);
// The INSTANCE field of a PCI function: its address ("0000:03:00.0").
std::string pciInstanceOf(std::string_view address);

// A path cut before its last "#" ("\\?\usb#ids#INSTANCE"), whole when it has none: the shape in
// which the audio lookup hands on the interface path of a sound device.
std::string_view withoutLastField(std::string_view path);

// A Linux device node as sysfs lists it.
struct DeviceNode {
    DeviceKind kind = DeviceKind::Video;
    // "video0", "hidraw2", "ttyACM0", "card1"; for a PCI function its address "0000:03:00.0".
    std::string name;
    // The resolved sysfs folder of the device the node belongs to.
    std::filesystem::path deviceFolder;

    bool operator==(const DeviceNode& other) const;
};

// Builds the Windows-shaped interface path of a node from sysfs, lower case:
//   \\?\usb#vid_VVVV&pid_PPPP&mi_II#INSTANCE#{CLASS-GUID}\global
//   \\?\pci#ven_VVVV&dev_DDDD&subsys_SSSSSSSS&rev_RR#INSTANCE#{CLASS-GUID}\global
// and finds a node again from such a path by building the path of each candidate the same way.
class DevicePath {
public:
    explicit DevicePath(const SysfsRoot& sysfs);

    // The nodes of one kind: video4linux nodes, sound cards, hidraw nodes, ttyACM/ttyUSB ports.
    std::vector<DeviceNode> nodes(DeviceKind kind) const;
    std::optional<DeviceNode> nodeNamed(DeviceKind kind, std::string_view name) const;

    // Every PCI function, presented as a node of the given kind.
    std::vector<DeviceNode> pciFunctions(DeviceKind kind) const;

    // nullopt when the node belongs neither to a USB interface nor to a PCI function.
    std::optional<std::string> pathOf(const DeviceNode& node) const;

    // The INSTANCE field: the USB serial when there is one, else the USB port name; the
    // address of a PCI function. Never empty, lower case and free of "-".
    std::optional<std::string> instanceOf(const DeviceNode& node) const;

    // The first candidate whose path equals the given one. Letter case counts: built paths are
    // lower case, and a path given in upper case names no device.
    std::optional<DeviceNode> find(std::string_view path, const std::vector<DeviceNode>& candidates) const;
    // The same, where the given path may also be its candidate's path cut by withoutLastField.
    std::optional<DeviceNode> findInterface(std::string_view path, const std::vector<DeviceNode>& candidates) const;

    // The sysfs folder of the physical device a path names: the USB device of a USB interface
    // path, the PCI function of a PCI path. Paths are compared up to their "#{" (letter case
    // counts), so the video, audio and any other interface of one device lead to it; two
    // identical devices differ in INSTANCE and lead to their own folders.
    std::optional<std::filesystem::path> busDeviceFolderOf(std::string_view path) const;
    // The path of the PCI function at folder, as a node of the given kind; nullopt when the
    // folder is no PCI function.
    std::optional<std::string> pciPathOf(const std::filesystem::path& functionFolder, DeviceKind kind) const;

private:
    const SysfsRoot& m_sysfs;
};

}  // namespace KYTSDK::Platform
