#pragma once

#include <cstdint>

namespace KYTSDK::Device::Controller {

// The device's video colour-range code: 0, 1 or 2.
enum KytColorRange : std::int32_t {};

}  // namespace KYTSDK::Device::Controller
