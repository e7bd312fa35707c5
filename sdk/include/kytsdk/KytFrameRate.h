#pragma once

#include "kytsdk/kytsdk_export.h"

#include <cstdint>

namespace KYTSDK {

// A rate of numerator / denominator frames per second (60000/1001 is 59.94).
class KYTSDK_EXPORT KytFrameRate {
public:
    constexpr KytFrameRate() = default;
    constexpr KytFrameRate(std::uint32_t num, std::uint32_t den) : numerator(num), denominator(den) {}

    // Field-wise: 30/1 and 60/2 are not equal.
    bool operator==(const KytFrameRate& other) const;
    bool operator!=(const KytFrameRate& other) const;
    // Orderings compare the rates; any zero denominator makes them false.
    bool operator<(const KytFrameRate& other) const;
    bool operator>(const KytFrameRate& other) const;
    // Ordering or field-wise equality, so 30/1 <= 60/2 is false.
    bool operator<=(const KytFrameRate& other) const;
    bool operator>=(const KytFrameRate& other) const;
    // True when the two rates differ by less than 0.01 frames per second; false for a zero denominator.
    bool compare(const KytFrameRate& other) const;

    std::uint32_t numerator = 0;
    std::uint32_t denominator = 0;
};

}  // namespace KYTSDK
