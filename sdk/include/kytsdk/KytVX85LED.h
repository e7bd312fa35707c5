#pragma once

#include <cstdint>

namespace KYTSDK::Device::Controller {

// A VX85 LED state: 1 to 5, 12 or 18 as the device reports it; -1 for any other device value.
enum KytVX85LED : std::int32_t {};

}  // namespace KYTSDK::Device::Controller
