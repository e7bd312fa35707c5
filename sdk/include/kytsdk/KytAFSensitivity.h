#pragma once

#include <cstdint>

namespace KYTSDK::Device::Controller {

// Auto-framing sensitivity: 0 to 5; levels 3 and above need the TZ74 accessory.
enum KytAFSensitivity : std::int32_t {};

}  // namespace KYTSDK::Device::Controller
