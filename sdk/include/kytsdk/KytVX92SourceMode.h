#pragma once

#include <cstdint>

namespace KYTSDK::Device::Controller {

// The VX92's source mode: 0, 1 or 2 as the device codes it.
enum KytVX92SourceMode : std::int32_t {};

}  // namespace KYTSDK::Device::Controller
