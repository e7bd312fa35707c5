#pragma once

#include "CheckerEnvironment.h"
#include "DeviceEntry.h"

#include "shared/SysfsRoot.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Vistrel {

// The list of the maker's cameras present, kept in the order they were first seen.
class CTorvDevice {
public:
    explicit CTorvDevice(const CheckerEnvironment& environment);

    // Brings the list up to date: cameras already listed keep their place, new ones are
    // appended, missing ones removed. Unchanged when sysfs cannot be read at all.
    void refreshDevices();

    const std::vector<DeviceEntry>& liveDevices() const;

    // The maker's devices carry its USB vendor id, "vid_d7e3" or "VID_D7E3", past the path's
    // first character; other letter cases do not count.
    static bool isMakerDevicePath(std::string_view path);

private:
    struct Camera {
        std::string path;
        std::string nodeName;
    };
    // Whether each path listed before the refresh was seen in it.
    using SeenPaths = std::map<std::string, bool>;

    std::vector<Camera> makerCameras(const KYTSDK::Platform::SysfsRoot& sysfs) const;
    bool isCaptureNode(const std::string& nodeName) const;
    bool markListed(const Camera& camera, SeenPaths& seen);
    void append(const Camera& camera, const KYTSDK::Platform::SysfsRoot& sysfs);
    void removeUnseen(const SeenPaths& seen);

    const CheckerEnvironment& m_environment;
    std::vector<DeviceEntry> m_liveDevices;
};

}  // namespace Vistrel
