#pragma once

#include <cstdint>

namespace KYTSDK::Device::Controller {

// The lighting of the retired VX49; no operation reads or writes it.
enum KytVX49LED : std::int32_t {};

}  // namespace KYTSDK::Device::Controller
