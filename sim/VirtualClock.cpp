/*
 * Keeps a time that moves by explicit calls, or by the sleeps themselves in AutoAdvance mode. One
 * mutex guards the state and one condition variable serves the sleepers, cancelAlarm,
 * advanceSettled and the two waits, so a change that one of them waits for must notify all. After
 * a move, ringDue runs the due alarms with the mutex released, as their actions may call back into
 * the clock.
 */
#include "VirtualClock.h"

#include <algorithm>

namespace Sim {

VirtualClock::VirtualClock(Mode mode)
    : m_mode(mode)
{
}

VirtualClock::TimePoint VirtualClock::now() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_now;
}

void VirtualClock::sleepFor(Duration duration)
{
    static const std::atomic<bool> never{false};
    sleepUnlessStopped(duration, never);
}

bool VirtualClock::sleepUnlessStopped(Duration duration, const std::atomic<bool>& stop)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (stop)
        return false;
    // Charged in full on entry, so a sleep that stop cuts short still counts whole.
    m_slept += duration;
    if (m_mode == Mode::AutoAdvance) {
        m_now += duration;
        lock.unlock();
        ringDue();
        return true;
    }
    const TimePoint deadline = m_now + duration;
    ++m_sleepers;
    // Two threads may share a deadline; erasing through the iterator takes out this thread's entry
    // alone, where erasing by value would drop both.
    const auto held = m_deadlines.insert(deadline);
    m_changed.notify_all();
    m_changed.wait(lock, [&] { return m_now >= deadline || stop; });
    m_deadlines.erase(held);
    --m_sleepers;
    m_changed.notify_all();
    // A stop wins even when the deadline has passed as well.
    return m_now >= deadline && !stop;
}

void VirtualClock::wake()
{
    // The lock closes a gap: a sleeper that has just read stop as false holds the mutex until it
    // waits, so this notification cannot slip in between and be lost.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_changed.notify_all();
}

VirtualClock::AlarmId VirtualClock::setAlarm(TimePoint at, std::function<void()> action)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const AlarmId id = m_nextAlarm++;
    m_alarms.emplace(id, Alarm{at, std::move(action)});
    return id;
}

void VirtualClock::cancelAlarm(AlarmId id)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // A running alarm has already left the map, hence the wait below.
    m_alarms.erase(id);
    // An alarm may cancel itself from its own action.
    m_changed.wait(lock, [&] { return m_ringing != id || m_ringingThread == std::this_thread::get_id(); });
}

void VirtualClock::ringDue()
{
    for (;;) {
        std::function<void()> action;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            // One alarm at a time, so that cancelAlarm can wait for the one that runs; the thread
            // that runs it rings the others due after it.
            if (m_ringing != 0)
                return;
            // The earliest first; the map's order keeps those of one time in the order set.
            const auto due = std::min_element(m_alarms.begin(), m_alarms.end(),
                                              [](const auto& a, const auto& b) { return a.second.at < b.second.at; });
            if (due == m_alarms.end() || due->second.at > m_now)
                return;
            m_ringing = due->first;
            m_ringingThread = std::this_thread::get_id();
            action = std::move(due->second.action);
            m_alarms.erase(due);
        }
        action();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_ringing = 0;
        m_ringingThread = {};
        m_changed.notify_all();
    }
}

void VirtualClock::advance(Duration duration)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_now += duration;
        m_changed.notify_all();
    }
    ringDue();
}

void VirtualClock::advanceSettled(Duration duration)
{
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_now += duration;
        m_changed.notify_all();
        // With deadlines 110 and 150, a move from 100 to 120 waits for the 110 entry to go; 150
        // does not hold it up.
        m_changed.wait(lock, [&] { return m_deadlines.empty() || *m_deadlines.begin() > m_now; });
    }
    ringDue();
}

VirtualClock::Duration VirtualClock::slept() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_slept;
}

int VirtualClock::sleepers() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sleepers;
}

void VirtualClock::waitForSleepers(int count) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [&] { return m_sleepers >= count; });
}

void VirtualClock::waitUntilSlept(Duration total) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Sleeps of 10 with a total of 25 satisfy this at the third, when m_slept reaches 30.
    m_changed.wait(lock, [&] { return m_slept >= total && m_sleepers > 0; });
}

}  // namespace Sim
