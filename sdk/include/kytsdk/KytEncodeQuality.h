#pragma once

#include <cstdint>

namespace KYTSDK::Device::Controller {

// The quality level of a capture box's own encoder.
enum KytEncodeQuality : std::int32_t {
    KYT_ENCODE_QUALITY_NORMAL = 1,
    KYT_ENCODE_QUALITY_GOOD = 2,
    KYT_ENCODE_QUALITY_BEST = 3,
};

}  // namespace KYTSDK::Device::Controller
