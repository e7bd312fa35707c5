#pragma once

#include "kytsdk/KytString.h"

#include <cstdint>

namespace KYTSDK::Device {

// A USB device's identity and link, as KytDeviceManager::getUSBDeviceInfo fills it. The
// caller constructs it; a field that a query does not write keeps the caller's value.
struct KytUSBDeviceInfo {
    std::uint32_t vid = 0;
    std::uint32_t pid = 0;
    // 0 not determined, 2 the port supports neither USB 2.0 nor 3.0, 3 a USB 2.0 port and no
    // SuperSpeed, 4 SuperSpeed or a USB 3.0 port, 5 SuperSpeedPlus or faster.
    std::uint32_t speed = 0;
    // The third field of the device's container id.
    KytString uniqueId;
    // The device's release number (bcdDevice) as four decimal numbers joined by ".".
    KytString version;
};

}  // namespace KYTSDK::Device
