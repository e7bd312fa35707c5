#pragma once

#include <cstdint>

namespace KYTSDK::Platform {

// The SDK gives exposure as log2 of the time in seconds (-13 is about 122 us, 0 is 1 s);
// V4L2's absolute exposure counts 100 us units.
class ExposureTime {
public:
    static std::int32_t toLog2Seconds(std::int32_t hundredMicroseconds);
    static std::int32_t toHundredMicroseconds(std::int32_t log2Seconds);
};

}  // namespace KYTSDK::Platform
