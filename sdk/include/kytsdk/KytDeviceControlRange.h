#pragma once

#include <cstdint>

namespace KYTSDK::Device::Controller {

// The range of one camera control, filled by KytDeviceController::getRange.
class KytDeviceControlRange {
public:
    std::int32_t min = 0;
    std::int32_t max = 0;
    std::int32_t step = 0;
    std::int32_t defaultValue = 0;
    // 1 automatic only, 2 manual only, 3 both.
    std::int32_t flags = 0;
};

}  // namespace KYTSDK::Device::Controller
