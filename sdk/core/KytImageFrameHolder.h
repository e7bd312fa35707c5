#pragma once

#include "kytsdk/KytImageFrame.h"

#include <gst/video/video-frame.h>

namespace KYTSDK {

// The GStreamer side of a KytImageFrame: its own reference to the buffer and the mapping.
struct KytImageFrame::Holder {
    GstBuffer* buffer = nullptr;
    GstVideoFrame frame{};
};

}  // namespace KYTSDK
