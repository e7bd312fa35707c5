#pragma once

#include "shared/DevicePath.h"
#include "shared/SysfsRoot.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace KYTSDK::Platform {

// Finds the hidraw node that belongs to a device named by its Windows-shaped path, from sysfs.
class HidNodeLocator {
public:
    explicit HidNodeLocator(const SysfsRoot& sysfs);

    // The hidraw nodes ("hidraw3") with these USB ids on the same physical device as the
    // interface that devicePath names, in the order sysfs lists them: those on the same USB
    // device; else, for a box that is a small hub of its own (a video device beside a
    // microcontroller or a side-channel device), those of the one USB device with these ids
    // under that hub. Never under a root hub, and never when two such devices share the hub.
    std::vector<std::string> nodesForDevice(const std::string& devicePath, std::uint16_t vendorId,
                                            std::uint16_t productId) const;
    // The first of nodesForDevice.
    std::optional<std::string> nodeForDevice(const std::string& devicePath, std::uint16_t vendorId,
                                             std::uint16_t productId) const;

    // The physical device's INSTANCE field for a hidraw node; nullopt for a node off USB.
    std::optional<std::string> instanceOf(const std::string& hidrawName) const;

private:
    std::optional<std::filesystem::path> usbDeviceOf(const std::filesystem::path& deviceFolder) const;
    std::optional<std::filesystem::path> usbDeviceOfPath(const std::string& devicePath) const;
    bool hasIds(const std::filesystem::path& usbDevice, std::uint16_t vendorId, std::uint16_t productId) const;
    bool isHubInsideBox(const std::filesystem::path& hub) const;

    const SysfsRoot& m_sysfs;
    DevicePath m_paths;
};

}  // namespace KYTSDK::Platform
