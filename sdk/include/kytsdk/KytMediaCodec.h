#pragma once

#include <cstdint>

namespace KYTSDK {

// The codec a capture box records with.
enum KytMediaCodec : std::int32_t {
    KYT_MEDIA_CODEC_H264 = 1,
    KYT_MEDIA_CODEC_H265 = 2,
};

}  // namespace KYTSDK
