#pragma once

#include <filesystem>
#include <optional>

namespace Vistrel {

// The two questions the checker asks a V4L2 node itself. Tests answer them for fixture
// nodes, which are plain files.
class VideoNodeProbe {
public:
    virtual ~VideoNodeProbe() = default;

    // Whether the node captures video (metadata nodes do not); nullopt when the node cannot
    // be asked, and the checker then goes by sysfs.
    virtual std::optional<bool> isCaptureNode(const std::filesystem::path& node) const = 0;

    // Whether this process could start the camera now: false while another holds its queue.
    virtual bool canStart(const std::filesystem::path& node) const = 0;
};

}  // namespace Vistrel
