#pragma once

#include "kytsdk/kytsdk_export.h"

#include <cstdint>

namespace KYTSDK {

// An RGBA colour; components are signed 32-bit values, opaque black by default.
class KYTSDK_EXPORT KytColor {
public:
    constexpr KytColor() = default;
    constexpr KytColor(std::int32_t r, std::int32_t g, std::int32_t b, std::int32_t a)
        : red(r), green(g), blue(b), alpha(a)
    {
    }

    bool operator==(const KytColor& other) const;
    bool operator!=(const KytColor& other) const;

    std::int32_t red = 0;
    std::int32_t green = 0;
    std::int32_t blue = 0;
    std::int32_t alpha = 255;
};

}  // namespace KYTSDK
