#pragma once

#include "shared/TimeSource.h"

#include <chrono>

namespace KYTSDK::Platform {

// Every wait of the SDK (pacing gaps, ready polls, flush periods, time-outs) goes
// through a Clock, so that tests can run them in virtual time.
class Clock : public TimeSource {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual TimePoint now() const = 0;

    // The process-wide real clock; never destroyed.
    static Clock& system();
};

}  // namespace KYTSDK::Platform
