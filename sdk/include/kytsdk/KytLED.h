#pragma once

#include <cstdint>

namespace KYTSDK::Device::Controller {

// A simple LED state: 0 to 23 as the device reports it; -1 for any other device value.
enum KytLED : std::int32_t {};

}  // namespace KYTSDK::Device::Controller
