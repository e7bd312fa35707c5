#pragma once

#include <cstdint>

namespace KYTSDK::Device::Controller {

// Whether auto framing follows the subject or is paused.
enum KytAFStatus : std::int32_t {
    KYT_AF_STATUS_PAUSED = 0,
    KYT_AF_STATUS_RUNNING = 1,
};

}  // namespace KYTSDK::Device::Controller
