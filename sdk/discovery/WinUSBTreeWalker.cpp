/*
 * Turns a device path into a USB device's release text, a link speed code and its host
 * controller's path, using sysfs attributes alone. getDeviceVersion finds the device folder first,
 * and the helpers then work from that folder, looking upward to the hub and the PCI function. An
 * unreadable speed or a missing controller does not fail the call; only the device folder,
 * bcdDevice and idVendor are required.
 */
#include "discovery/WinUSBTreeWalker.h"

#include <cstdlib>

namespace KYTSDK {

namespace {

// sysfs "speed" of a USB device or hub, in Mbit/s.
constexpr double kHighSpeed = 480;
constexpr double kSuperSpeed = 5000;
constexpr double kSuperSpeedPlus = 10000;

enum SpeedCode : std::uint32_t {
    NotDetermined = 0,
    NeitherUsb2NorUsb3 = 2,
    Usb2Port = 3,
    SuperSpeedOrUsb3Port = 4,
    SuperSpeedPlusOrFaster = 5,
};

}  // namespace

WinUSBTreeWalker::WinUSBTreeWalker(const Platform::SysfsRoot& sysfs, const Platform::DevicePath& paths)
    : m_sysfs(sysfs)
    , m_paths(paths)
{
}

bool WinUSBTreeWalker::getDeviceVersion(const std::string& devicePath, std::string& version, std::uint32_t& speed,
                                        std::string& hostControllerPath) const
{
    const auto usbDevice = m_paths.busDeviceFolderOf(devicePath);
    const auto bcdDevice = usbDevice ? m_sysfs.readHex(*usbDevice, "bcdDevice") : std::nullopt;
    // A bcdDevice value implies that usbDevice is set, so the dereference here and those below are
    // valid. Nothing has been written to the outputs yet.
    if (!bcdDevice || !m_sysfs.readText(*usbDevice, "idVendor"))
        return false;
    version = versionTextOf(*bcdDevice);
    speed = speedCodeOf(*usbDevice);
    // Without a controller or a path for it, hostControllerPath keeps the caller's value.
    if (const auto controller = hostControllerOf(*usbDevice)) {
        if (auto path = m_paths.pciPathOf(*controller, Platform::DeviceKind::Video))
            hostControllerPath = std::move(*path);
    }
    return true;
}

std::string WinUSBTreeWalker::versionTextOf(unsigned long bcdDevice)
{
    return std::to_string((bcdDevice >> 12) & 15) + "." + std::to_string((bcdDevice >> 8) & 15) + "." +
           std::to_string((bcdDevice >> 4) & 15) + "." + std::to_string(bcdDevice & 15);
}

// The device's own speed first, then what its port offers: the hub it hangs on tells USB 2.0,
// a kSuperSpeed peer of the port (or a kSuperSpeed hub) tells USB 3.0.
std::uint32_t WinUSBTreeWalker::speedCodeOf(const std::filesystem::path& usbDevice) const
{
    const auto deviceSpeed = speedOf(usbDevice);
    if (!deviceSpeed)
        return NotDetermined;
    if (*deviceSpeed >= kSuperSpeedPlus)
        return SuperSpeedPlusOrFaster;
    // Must precede the USB 2.0 test: a 480 device on a port with a peer gives 4, not 3.
    if (*deviceSpeed >= kSuperSpeed || portSupportsUsb3(usbDevice))
        return SuperSpeedOrUsb3Port;
    // A 12 Mbit/s device on a 480 hub still gives 3, because the port counts.
    const auto hubSpeed = speedOf(usbDevice.parent_path());
    if (*deviceSpeed >= kHighSpeed || (hubSpeed && *hubSpeed >= kHighSpeed))
        return Usb2Port;
    return NeitherUsb2NorUsb3;
}

bool WinUSBTreeWalker::portSupportsUsb3(const std::filesystem::path& usbDevice) const
{
    const auto hubSpeed = speedOf(usbDevice.parent_path());
    return (hubSpeed && *hubSpeed >= kSuperSpeed) || m_sysfs.resolveLink(usbDevice / "port" / "peer").has_value();
}

std::optional<double> WinUSBTreeWalker::speedOf(const std::filesystem::path& folder) const
{
    const auto text = m_sysfs.readText(folder, "speed");
    if (!text || text->empty())
        return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(text->c_str(), &end);
    // Rejects text that is not a number to its last character, so speedCodeOf reports 0.
    if (end == text->c_str() || *end != '\0' || value <= 0)
        return std::nullopt;
    return value;
}

// The PCI function above the device: its USB host controller.
std::optional<std::filesystem::path> WinUSBTreeWalker::hostControllerOf(const std::filesystem::path& usbDevice) const
{
    // Climbs past any hubs in between; the nearest match wins. The has_relative_path test ends the
    // loop at "/", which is its own parent.
    for (auto folder = usbDevice.parent_path(); folder.has_relative_path() && folder != m_sysfs.root();
         folder = folder.parent_path()) {
        if (m_sysfs.readText(folder, "vendor") && m_sysfs.readText(folder, "subsystem_vendor"))
            return folder;
    }
    return std::nullopt;
}

}  // namespace KYTSDK
