#pragma once

#include "kytsdk/KytImageFormat.h"
#include "kytsdk/kytsdk_export.h"

#include <cstdint>

namespace KYTSDK {

class VideoFrameMapper;

// A mapped video frame that keeps its GStreamer buffer alive until it is released.
// Move-only: moving hands the mapping over and leaves the source empty.
class KYTSDK_EXPORT KytImageFrame {
public:
    static constexpr std::uint32_t MAX_PLANES = 4;

    KytImageFrame();
    KytImageFrame(KytImageFrame&& other);
    KytImageFrame& operator=(KytImageFrame&& other);
    KytImageFrame(const KytImageFrame&) = delete;
    KytImageFrame& operator=(const KytImageFrame&) = delete;
    // Unmaps the frame and drops the buffer reference.
    ~KytImageFrame();

    bool isMapped() const;

    // Plane start addresses and row strides in bytes; unused planes are 0.
    std::uint64_t planeData[MAX_PLANES] = {};
    std::uint64_t planeStride[MAX_PLANES] = {};
    std::int32_t width = 0;
    std::int32_t height = 0;
    KytImageFormat format = KYT_IMAGE_FORMAT_UNKNOWN;
    std::int32_t planeCount = 1;

private:
    friend class VideoFrameMapper;
    struct Holder;

    void release();
    void takeFrom(KytImageFrame& other);
    void resetFields();

    Holder* m_holder = nullptr;
};

}  // namespace KYTSDK
