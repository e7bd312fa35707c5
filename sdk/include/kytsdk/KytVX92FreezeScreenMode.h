#pragma once

#include <cstdint>

namespace KYTSDK::Device::Controller {

// The VX92's "Last Frame" setting: whether its outputs keep the source's last frame after the
// signal is interrupted.
enum KytVX92FreezeScreenMode : std::int32_t {
    KYT_VX92_LAST_FRAME_YES = 0,
    KYT_VX92_LAST_FRAME_NO = 1,
};

}  // namespace KYTSDK::Device::Controller
