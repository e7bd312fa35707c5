#pragma once

#include <cstdint>

namespace KYTSDK::Device::Controller {

// The KM87 noise-reduction mode: 0 to 3.
enum KytKM87NR : std::int32_t {};

}  // namespace KYTSDK::Device::Controller
