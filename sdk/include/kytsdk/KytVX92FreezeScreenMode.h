#pragma once

#include <cstdint>

namespace KYTSDK::Device::Controller {

// Whether the VX92 holds its last picture.
enum KytVX92FreezeScreenMode : std::int32_t {
    KYT_VX92_FREEZE_OFF = 0,
    KYT_VX92_FREEZE_ON = 1,
};

}  // namespace KYTSDK::Device::Controller
