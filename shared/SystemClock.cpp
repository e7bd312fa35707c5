/*
 * Implements the clock with the standard steady clock and thread sleeps.
 */
#include "shared/SystemClock.h"

#include <thread>

namespace KYTSDK::Platform {

Clock::TimePoint SystemClock::now() const
{
    return std::chrono::steady_clock::now();
}

void SystemClock::sleepFor(Duration duration)
{
    std::this_thread::sleep_for(duration);
}

Clock& Clock::system()
{
    // Never deleted, so code running during exit can still use it.
    static SystemClock* const clock = new SystemClock;
    return *clock;
}

}  // namespace KYTSDK::Platform
