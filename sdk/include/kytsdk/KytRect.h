#pragma once

#include <cstdint>

namespace KYTSDK {

// A camera framing rectangle. The device carries each field as a 12-bit number: reads give
// 0 to 4095 and writes send the low 12 bits.
struct KytRect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

}  // namespace KYTSDK
