#pragma once

#include <cstdint>

namespace KYTSDK {

// Pixel layout of a KytImage; the SDK stores it and hands it back, never interprets it.
enum KytImageFormat : std::int32_t {
    KYT_IMAGE_FORMAT_UNKNOWN = 0,
    KYT_IMAGE_FORMAT_RGB = 1,
    KYT_IMAGE_FORMAT_BGR = 2,
    KYT_IMAGE_FORMAT_RGBA = 3,
    KYT_IMAGE_FORMAT_BGRA = 4,
    KYT_IMAGE_FORMAT_GRAY8 = 5,
};

}  // namespace KYTSDK
