#pragma once

#include "shared/DevicePath.h"
#include "shared/SysfsRoot.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace KYTSDK {

// Reads a USB device's release number and link from its own sysfs folder, found from the
// record's device path, so two identical devices each give their own. Keeps no state.
class WinUSBTreeWalker {
public:
    WinUSBTreeWalker(const Platform::SysfsRoot& sysfs, const Platform::DevicePath& paths);

    // False when no USB device has that path or it gives no bcdDevice. On true the version
    // text and speed code are written, and the host controller's path when the device hangs
    // on a PCI function.
    bool getDeviceVersion(const std::string& devicePath, std::string& version, std::uint32_t& speed,
                          std::string& hostControllerPath) const;

    // "0.1.0.6" for 0x0106: the four nibbles in decimal.
    static std::string versionTextOf(unsigned long bcdDevice);

private:
    std::uint32_t speedCodeOf(const std::filesystem::path& usbDevice) const;
    bool portSupportsUsb3(const std::filesystem::path& usbDevice) const;
    std::optional<double> speedOf(const std::filesystem::path& folder) const;
    std::optional<std::filesystem::path> hostControllerOf(const std::filesystem::path& usbDevice) const;

    const Platform::SysfsRoot& m_sysfs;
    const Platform::DevicePath& m_paths;
};

}  // namespace KYTSDK
