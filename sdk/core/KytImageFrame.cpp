/*
 * Owns a mapped GStreamer video frame and passes that ownership on by move. A non-null holder is
 * what marks a frame as mapped, and the plain fields describe the same mapping, so both are moved
 * and reset together.
 */
#include "kytsdk/KytImageFrame.h"

#include "core/KytImageFrameHolder.h"

namespace KYTSDK {

KytImageFrame::KytImageFrame() = default;

KytImageFrame::KytImageFrame(KytImageFrame&& other)
{
    takeFrom(other);
}

KytImageFrame& KytImageFrame::operator=(KytImageFrame&& other)
{
    if (this != &other) {
        release();
        takeFrom(other);
    }
    return *this;
}

KytImageFrame::~KytImageFrame()
{
    release();
}

bool KytImageFrame::isMapped() const
{
    return m_holder != nullptr;
}

void KytImageFrame::release()
{
    if (!m_holder) {
        return;
    }
    // Unmapping comes before the buffer reference is dropped, and the holder goes last because
    // both calls read from it.
    gst_video_frame_unmap(&m_holder->frame);
    gst_mini_object_unref(GST_MINI_OBJECT_CAST(m_holder->buffer));
    delete m_holder;
    m_holder = nullptr;
    resetFields();
}

void KytImageFrame::takeFrom(KytImageFrame& other)
{
    // The plane addresses stay valid after the move, since the holder with the mapping changes
    // hands without being copied.
    for (std::uint32_t plane = 0; plane < MAX_PLANES; ++plane) {
        planeData[plane] = other.planeData[plane];
        planeStride[plane] = other.planeStride[plane];
    }
    width = other.width;
    height = other.height;
    format = other.format;
    planeCount = other.planeCount;
    m_holder = other.m_holder;
    // Without this, both frames would unmap and unref the same buffer.
    other.m_holder = nullptr;
    other.resetFields();
}

void KytImageFrame::resetFields()
{
    for (std::uint32_t plane = 0; plane < MAX_PLANES; ++plane) {
        planeData[plane] = 0;
        planeStride[plane] = 0;
    }
    width = 0;
    height = 0;
    format = KYT_IMAGE_FORMAT_UNKNOWN;
    planeCount = 1;
}

}  // namespace KYTSDK
