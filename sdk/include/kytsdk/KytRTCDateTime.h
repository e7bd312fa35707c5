#pragma once

#include <cstdint>

namespace KYTSDK::Device::Controller {

// A capture box's clock; the device keeps each field as one byte.
struct KytRTCDateTime {
    std::int32_t year = 0;  // years since 1900
    std::int32_t month = 0;  // 1 to 12
    std::int32_t day = 0;
    std::int32_t hour = 0;
    std::int32_t minute = 0;
    std::int32_t second = 0;
};

}  // namespace KYTSDK::Device::Controller
