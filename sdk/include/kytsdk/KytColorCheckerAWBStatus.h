#pragma once

#include <cstdint>

namespace KYTSDK::Device::Controller {

// Whether the colour-checker white-balance calibration has finished.
enum KytColorCheckerAWBStatus : std::int32_t {
    KYT_COLOR_CHECKER_AWB_BUSY = 0,
    KYT_COLOR_CHECKER_AWB_DONE = 1,
};

}  // namespace KYTSDK::Device::Controller
