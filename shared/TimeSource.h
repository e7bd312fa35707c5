#pragma once

#include <chrono>

namespace KYTSDK {

// The waits of the SDK's own housekeeping (the logger's flush period). The platform's clock
// is one; the SDK's start hands it over, so that the foundation needs nothing of the platform.
class TimeSource {
public:
    using Duration = std::chrono::steady_clock::duration;

    virtual ~TimeSource() = default;

    virtual void sleepFor(Duration duration) = 0;
};

}  // namespace KYTSDK
