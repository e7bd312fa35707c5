#pragma once

#include <cstdint>

namespace KYTSDK::Device::Controller {

// The kind of USB descriptor image burnt into a Realtek-based device, passed to the chip as is.
enum KytUSBDescription : std::int32_t {};

}  // namespace KYTSDK::Device::Controller
