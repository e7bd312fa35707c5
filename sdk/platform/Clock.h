#pragma once

#include <chrono>

namespace KYTSDK::Platform {

// Every wait of the SDK (pacing gaps, ready polls, flush periods, time-outs) goes
// through a Clock, so that tests can run them in virtual time.
class Clock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    using Duration = std::chrono::steady_clock::duration;

    virtual ~Clock() = default;

    virtual TimePoint now() const = 0;
    virtual void sleepFor(Duration duration) = 0;

    // The process-wide real clock; never destroyed.
    static Clock& system();
};

}  // namespace KYTSDK::Platform
