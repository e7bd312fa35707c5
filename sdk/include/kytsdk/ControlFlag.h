#pragma once

#include <cstdint>

namespace KYTSDK::Device::Controller {

// Who drives a camera control: the device (automatic) or the value written to it (manual).
enum ControlFlag : std::int32_t {
    CONTROL_FLAG_AUTO = 1,
    CONTROL_FLAG_MANUAL = 2,
};

}  // namespace KYTSDK::Device::Controller
