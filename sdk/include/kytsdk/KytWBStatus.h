#pragma once

#include <cstdint>

namespace KYTSDK::Device::Controller {

// Whether a white-balance calibration has finished.
enum KytWBStatus : std::int32_t {
    KYT_WB_STATUS_BUSY = 0,
    KYT_WB_STATUS_DONE = 1,
};

}  // namespace KYTSDK::Device::Controller
