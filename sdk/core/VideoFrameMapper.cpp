/*
 * Exposes a GStreamer buffer's pixels through a KytImageFrame without copying them: the frame
 * receives plane addresses and strides, while a holder keeps the mapping and a buffer reference.
 */
#include "core/VideoFrameMapper.h"

#include "core/KytImageFrameHolder.h"

#include <memory>

namespace KYTSDK {

bool VideoFrameMapper::map(GstBuffer* buffer, const GstVideoInfo& info, KytImageFormat format,
                           KytImageFrame& frame)
{
    frame = KytImageFrame();
    auto holder = std::make_unique<KytImageFrame::Holder>();
    // gst_video_frame_map takes a non-const info it does not change.
    GstVideoInfo mapInfo = info;
    if (!gst_video_frame_map(&holder->frame, &mapInfo, buffer, GST_MAP_READ)) {
        return false;
    }
    // The reference is taken only after mapping has succeeded, so the failure return above has
    // none to give back.
    holder->buffer = GST_BUFFER_CAST(gst_mini_object_ref(GST_MINI_OBJECT_CAST(buffer)));

    const std::uint32_t planes = GST_VIDEO_FRAME_N_PLANES(&holder->frame);
    for (std::uint32_t plane = 0; plane < planes && plane < KytImageFrame::MAX_PLANES; ++plane) {
        frame.planeData[plane] =
            reinterpret_cast<std::uintptr_t>(GST_VIDEO_FRAME_PLANE_DATA(&holder->frame, plane));
        frame.planeStride[plane] =
            static_cast<std::uint64_t>(GST_VIDEO_FRAME_PLANE_STRIDE(&holder->frame, plane));
    }
    frame.width = GST_VIDEO_FRAME_WIDTH(&holder->frame);
    frame.height = GST_VIDEO_FRAME_HEIGHT(&holder->frame);
    frame.format = format;
    frame.planeCount = static_cast<std::int32_t>(planes);
    // Until this point the unique_ptr owns the holder; the frame takes it over last, once its
    // other fields are filled.
    frame.m_holder = holder.release();
    return true;
}

}  // namespace KYTSDK
