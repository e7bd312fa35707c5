#pragma once

#include <cstdint>

namespace KYTSDK::Device::Controller {

// The device's debug-log level: 0 or 1.
enum KytDebugLevel : std::int32_t {};

}  // namespace KYTSDK::Device::Controller
