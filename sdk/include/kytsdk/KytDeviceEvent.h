#pragma once

#include <cstdint>

namespace KYTSDK::Device {

// What happened to a device in a hot-plug notification.
enum KytDeviceEvent : std::int32_t {
    KYT_DEVICE_EVENT_ARRIVED = 0,
    KYT_DEVICE_EVENT_REMOVED = 1,
};

}  // namespace KYTSDK::Device
