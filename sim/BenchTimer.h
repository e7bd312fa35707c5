#pragma once

#include "shared/Clock.h"

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace Sim {

class VirtualClock;

// Actions due at times of the bench's clock. On a VirtualClock they run as its time passes
// them, on the thread that moves it; on any other clock (the real one) a thread of the timer
// waits for them. Thread-safe.
class BenchTimer {
public:
    using Duration = KYTSDK::Platform::Clock::Duration;

    explicit BenchTimer(KYTSDK::Platform::Clock& clock);
    // Drops the actions not yet due and waits for one that runs.
    ~BenchTimer();
    BenchTimer(const BenchTimer&) = delete;
    BenchTimer& operator=(const BenchTimer&) = delete;

    void after(Duration delay, std::function<void()> action);
    // Drops the actions not yet due (on a VirtualClock it waits for one that runs); later ones
    // are still taken.
    void dropPending();

private:
    using TimePoint = KYTSDK::Platform::Clock::TimePoint;

    void waitForDue();

    KYTSDK::Platform::Clock& m_clock;
    VirtualClock* const m_virtual;  // null on another clock

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::multimap<TimePoint, std::function<void()>> m_due;  // on another clock
    std::set<int> m_alarms;                                 // on a VirtualClock: its alarm ids
    bool m_stopping = false;
    std::thread m_waiter;
};

}  // namespace Sim
