#pragma once

#include <cstdint>

namespace KYTSDK::Device {

// The kind of device function; 0 only in a default-constructed record.
enum KytDeviceType : std::int32_t {
    KYT_DEVICE_TYPE_UNKNOWN = 0,
    KYT_DEVICE_TYPE_VIDEO_SOURCE = 1,
    KYT_DEVICE_TYPE_AUDIO_SOURCE = 2,
    KYT_DEVICE_TYPE_AUDIO_SINK = 3,
    KYT_DEVICE_TYPE_SERIAL_PORT = 4,
};

}  // namespace KYTSDK::Device
