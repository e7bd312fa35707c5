#pragma once

#include "kytsdk/kytsdk_export.h"

#include <cstdint>

namespace KYTSDK {

// A width and height in pixels; compared field by field, not ordered.
class KYTSDK_EXPORT KytResolution {
public:
    constexpr KytResolution() = default;
    constexpr KytResolution(std::int32_t w, std::int32_t h) : width(w), height(h) {}

    bool operator==(const KytResolution& other) const;
    bool operator!=(const KytResolution& other) const;

    std::int32_t width = 0;
    std::int32_t height = 0;
};

}  // namespace KYTSDK
