#pragma once

#include <optional>
#include <string>

namespace Vistrel {

// One listed camera.
struct DeviceEntry {
    // The Windows-shaped interface path discovery builds for the camera; the entry's key.
    std::string devicePath;
    // The node's sysfs "name"; absent when it could not be read.
    std::optional<std::string> friendlyName;
    // The capture node ("video0") below the dev root.
    std::string nodeName;
};

}  // namespace Vistrel
