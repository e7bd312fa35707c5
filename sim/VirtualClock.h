#pragma once

#include "shared/Clock.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace Sim {

// A clock whose time moves only when told.
// AutoAdvance: sleepFor moves time forward itself and returns at once (single-threaded code).
// Manual: sleepFor blocks until another thread advances time past its deadline.
class VirtualClock final : public KYTSDK::Platform::Clock {
public:
    enum class Mode { AutoAdvance, Manual };
    using AlarmId = int;

    explicit VirtualClock(Mode mode = Mode::AutoAdvance);

    TimePoint now() const override;
    void sleepFor(Duration duration) override;

    // sleepFor that ends early, false, once stop is set and wake() has been called after it.
    bool sleepUnlessStopped(Duration duration, const std::atomic<bool>& stop);
    // Wakes the sleepers of sleepUnlessStopped to test their stop flags.
    void wake();

    // Runs action once the time has reached at, on the thread whose advance or (AutoAdvance)
    // sleepFor moves it there, with no lock of the clock held; a time already reached runs it at
    // the next move. Due alarms run in order of their times, those of one time in the order set.
    AlarmId setAlarm(TimePoint at, std::function<void()> action);
    // After it returns the alarm is not running and never runs.
    void cancelAlarm(AlarmId id);

    void advance(Duration duration);
    // advance, then waits until every thread whose sleep it ended has left sleepFor (Manual
    // mode): a loop of these moves time no faster than the woken threads follow it.
    void advanceSettled(Duration duration);
    // Total time spent in sleepFor, across every thread.
    Duration slept() const;
    // Number of threads blocked in sleepFor right now (Manual mode).
    int sleepers() const;
    // Blocks until at least count threads are asleep (Manual mode), for deterministic stepping.
    void waitForSleepers(int count) const;
    // Blocks until sleepFor has been entered for at least total in all (Manual mode): a thread
    // that sleeps once per pass has then begun the pass after the one that slept up to total.
    void waitUntilSlept(Duration total) const;

private:
    struct Alarm {
        TimePoint at;
        std::function<void()> action;
    };

    // Runs the alarms whose time has come; called without the lock.
    void ringDue();

    const Mode m_mode;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    TimePoint m_now;
    Duration m_slept{};
    int m_sleepers = 0;
    std::multiset<TimePoint> m_deadlines;  // of the threads in sleepFor
    std::map<AlarmId, Alarm> m_alarms;      // ids rise in the order they were set
    AlarmId m_nextAlarm = 1;
    AlarmId m_ringing = 0;                  // the alarm whose action runs now, 0 for none
    std::thread::id m_ringingThread;
};

}  // namespace Sim
