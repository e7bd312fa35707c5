#pragma once

#include "kytsdk/KytString.h"

#include <cstdint>

namespace KYTSDK::Device {

// The identity part of KytUSBDeviceInfo, filled without reading the device's link.
struct KytUSBDeviceInfoSimple {
    std::uint32_t vid = 0;
    std::uint32_t pid = 0;
    KytString uniqueId;
};

}  // namespace KYTSDK::Device
