#pragma once

#include <cstdint>

namespace KYTSDK::Device::Controller {

// HDMI modes a capture device can advertise to its source.
enum KytHDMIVersion : std::int32_t {
    KYT_HDMI_VERSION_1_4 = 0,
    KYT_HDMI_VERSION_2_0 = 1,
    KYT_HDMI_VERSION_2_1_120HZ = 2,
    KYT_HDMI_VERSION_2_1_144HZ = 3,
};

}  // namespace KYTSDK::Device::Controller
