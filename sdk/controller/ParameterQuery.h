#pragma once

#include "core/DeviceModelRecord.h"

#include <cstddef>
#include <cstdint>

namespace KYTSDK {

// One item of the camera-parameter selector, which answers a read with the item named by the
// last request written to it.
struct ParameterQuery {
    std::uint8_t DeviceModelRecord::*flag;  // tested before anything is sent
    std::uint8_t command;                   // request byte 0
    std::uint8_t item;                      // request byte 1
    bool replyGated;                        // the reply read is gated by the flag too, else always allowed
    std::size_t lastByte;                   // the highest reply byte the operation reads or writes
    const char* requestFailureText;
};

}  // namespace KYTSDK
