#pragma once

#include <cstdint>

namespace KYTSDK::Device::Controller {

// Which EDID a capture device with a loop-through output shows its source.
enum KytEDIDSplitterMode : std::int32_t {
    KYT_EDID_SPLITTER_MODE_INVALID = -1,  // a device value outside the channel's coding
    KYT_EDID_SPLITTER_MODE_MERGE = 0,
    KYT_EDID_SPLITTER_MODE_COPY = 1,
    KYT_EDID_SPLITTER_MODE_INTERNAL = 2,  // the device's own EDID
};

}  // namespace KYTSDK::Device::Controller
