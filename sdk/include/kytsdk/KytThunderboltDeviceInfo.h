#pragma once

#include <cstdint>

namespace KYTSDK::Device {

// The vendor and product id of a Thunderbolt device, the first two fields of its id.
struct KytThunderboltDeviceInfo {
    std::uint32_t vid = 0;
    std::uint32_t pid = 0;
};

}  // namespace KYTSDK::Device
