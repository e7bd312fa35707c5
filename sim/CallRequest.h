#pragma once

#include "Bytes.h"

#include <cstdint>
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
    // On a device that presents several USB functions (the VX92's four outputs), the product
    // id of the one the call goes to; 0 for the device as a whole.
    std::uint16_t productId;
};

}  // namespace Sim
