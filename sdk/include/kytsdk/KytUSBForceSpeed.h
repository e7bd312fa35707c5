#pragma once

#include <cstdint>

namespace KYTSDK::Device::Controller {

// The USB speed a Realtek-based device is forced to: 0 to 3, the chip's own coding.
enum KytUSBForceSpeed : std::int32_t {};

}  // namespace KYTSDK::Device::Controller
