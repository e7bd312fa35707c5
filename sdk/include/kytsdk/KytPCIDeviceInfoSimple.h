#pragma once

#include <cstdint>

namespace KYTSDK::Device {

// The id part of KytPCIDeviceInfo.
struct KytPCIDeviceInfoSimple {
    std::uint32_t vendor = 0;
    std::uint32_t device = 0;
    std::uint32_t subsystem = 0;
};

}  // namespace KYTSDK::Device
