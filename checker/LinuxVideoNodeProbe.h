#pragma once

#include "VideoNodeProbe.h"

namespace Vistrel {

// Asks the V4L2 driver: VIDIOC_QUERYCAP for the node's capabilities, and VIDIOC_REQBUFS for
// the busy test (the driver refuses buffers with EBUSY while another file handle owns the queue).
class LinuxVideoNodeProbe final : public VideoNodeProbe {
public:
    std::optional<bool> isCaptureNode(const std::filesystem::path& node) const override;
    bool canStart(const std::filesystem::path& node) const override;
};

}  // namespace Vistrel
