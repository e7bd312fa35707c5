#pragma once

#include <array>
#include <cstdint>

namespace KYTSDK {

// A 16-byte GUID in its usual text order {data1-data2-data3-data4[0..1]-data4[2..7]}.
// The UVC descriptors store the same value with data1 to data3 little-endian.
struct Guid {
    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0;
    std::uint16_t data3 = 0;
    std::array<std::uint8_t, 8> data4 = {};

    friend bool operator==(const Guid& left, const Guid& right)
    {
        return left.data1 == right.data1 && left.data2 == right.data2 && left.data3 == right.data3
            && left.data4 == right.data4;
    }
    friend bool operator!=(const Guid& left, const Guid& right) { return !(left == right); }
};

}  // namespace KYTSDK
