#pragma once

#include <cstdint>

namespace KYTSDK::Device::Controller {

// The USB link mode of the capture boxes that have one.
enum KytLinkMode : std::int32_t {
    KYT_LINK_MODE_RELINK = 0,
    KYT_LINK_MODE_SCALER = 1,
};

}  // namespace KYTSDK::Device::Controller
