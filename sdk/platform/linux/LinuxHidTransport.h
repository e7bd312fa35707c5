#pragma once

#include "platform/linux/HidNodeLocator.h"
#include "platform/HidTransport.h"
#include "shared/SysfsRoot.h"

#include <filesystem>
#include <mutex>

namespace KYTSDK::Platform {

// The HID interfaces of this machine through hidapi's hidraw backend.
class LinuxHidTransport final : public HidTransport {
public:
    // The process-wide transport over /sys and /dev; never destroyed.
    static LinuxHidTransport& instance();

    // hidapi's own start-up (hid_init, which may run more than once). Library start-up does
    // it; every call of the transport makes sure of it first, so use before start-up is safe.
    static bool initializeLibrary();

    LinuxHidTransport(SysfsRoot sysfs, std::filesystem::path deviceFolder);

    std::vector<HidDeviceInfo> enumerate(std::uint16_t vendorId, std::uint16_t productId) override;
    std::unique_ptr<HidDevice> openPath(const std::string& path) override;
    std::unique_ptr<HidDevice> openForDevice(const std::string& devicePath, std::uint16_t vendorId,
                                             std::uint16_t productId) override;
    std::vector<HidDeviceInfo> enumerateForDevice(const std::string& devicePath, std::uint16_t vendorId,
                                                  std::uint16_t productId) override;

private:
    std::string instanceOfPath(const std::string& hidapiPath) const;

    const SysfsRoot m_sysfs;
    const std::filesystem::path m_deviceFolder;
    const HidNodeLocator m_locator;
    // hidapi's enumeration keeps global state.
    std::mutex m_mutex;
};

}  // namespace KYTSDK::Platform
