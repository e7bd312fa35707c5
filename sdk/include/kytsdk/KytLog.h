#pragma once

#include <cstdint>

namespace KYTSDK::Log {

// How much the SDK logs. A record is written when its level is less than or
// equal to the configured level; values outside this list are accepted and
// compared as plain numbers.
enum KytLogLevel : std::int32_t {
    NONE = -1,
    CRITICAL = 0,
    ERROR = 1,
    WARNING = 2,
    INFO = 3,
    DEBUG = 4,
    DEBUG2 = 5,
};

// When records are written. Any value other than DELAYED behaves as REALTIME.
enum KytLogType : std::int32_t {
    DELAYED = 0,   // queued and written by a flush thread every 200 ms
    REALTIME = 1,  // written by the logging thread before the call returns
};

}  // namespace KYTSDK::Log
