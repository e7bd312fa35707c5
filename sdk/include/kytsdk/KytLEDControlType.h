#pragma once

#include <cstdint>

namespace KYTSDK::Device::Controller {

// Who drives a device's lighting: 0, 1 or 2 as the device's lighting controller codes it.
enum KytLEDControlType : std::int32_t {};

}  // namespace KYTSDK::Device::Controller
