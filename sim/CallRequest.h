#pragma once

#include "Bytes.h"

#include <string>

namespace KYTSDK::Platform {
class Clock;
}

namespace Sim {

class BenchDevice;

// What a protocol handler gets for one call: the device it speaks for, the call
// kind, the request bytes and the bench's clock (for device-side time such as an RTC).
struct CallRequest {
    BenchDevice& device;
    const std::string& callKind;
    const Bytes& data;
    KYTSDK::Platform::Clock& clock;
};

}  // namespace Sim
