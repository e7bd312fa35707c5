#pragma once

#include "shared/SysfsRoot.h"

#include <filesystem>
#include <optional>
#include <string>

namespace KYTSDK::Platform {

// A V4L2 capture node of a USB video function.
struct CaptureNode {
    std::string name;                       // "video0"
    std::filesystem::path deviceNode;       // its character device, "/dev/video0"
    std::filesystem::path interfaceFolder;  // the sysfs folder of its VideoControl interface
};

// Finds the capture node behind a device interface path through sysfs. uvcvideo gives every
// video function a capture node (index 0) and a metadata node (index 1) with the same path;
// only the capture node answers control requests.
class CaptureNodeLocator {
public:
    CaptureNodeLocator(const SysfsRoot& sysfs, std::filesystem::path deviceRoot = "/dev");

    std::optional<CaptureNode> find(const std::string& devicePath) const;
    // The node of that name, "video0", whatever its path.
    std::optional<CaptureNode> named(const std::string& nodeName) const;

private:
    bool isCaptureNode(const std::string& nodeName) const;

    const SysfsRoot& m_sysfs;
    const std::filesystem::path m_deviceRoot;
};

}  // namespace KYTSDK::Platform
