#pragma once

#include "Bytes.h"
#include "CallResult.h"

#include "shared/Clock.h"

#include <string>
#include <thread>

namespace Sim {

// One request a seam sent to a device, and what came back.
struct CallRecord {
    std::string serial;
    std::string callKind;
    Bytes request;
    Bytes reply;
    CallStatus status = CallStatus::Ok;
    // On the bench's clock, when the answer was given (after the device's latency).
    KYTSDK::Platform::Clock::TimePoint time{};
    // The thread that made the call.
    std::thread::id thread;
};

}  // namespace Sim
