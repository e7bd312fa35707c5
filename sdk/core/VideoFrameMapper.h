#pragma once

#include "kytsdk/KytImageFrame.h"

#include <gst/video/video-info.h>

namespace KYTSDK {

// Maps a GStreamer video buffer for reading into a KytImageFrame, which then keeps the
// buffer alive until the frame is released.
class VideoFrameMapper {
public:
    // Replaces the frame's contents; false (frame left empty) when the buffer cannot be mapped.
    static bool map(GstBuffer* buffer, const GstVideoInfo& info, KytImageFormat format,
                    KytImageFrame& frame);
};

}  // namespace KYTSDK
