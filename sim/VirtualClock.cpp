#include "VirtualClock.h"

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
    m_slept += duration;
    if (m_mode == Mode::AutoAdvance) {
        m_now += duration;
        return true;
    }
    const TimePoint deadline = m_now + duration;
    ++m_sleepers;
    const auto held = m_deadlines.insert(deadline);
    m_changed.notify_all();
    m_changed.wait(lock, [&] { return m_now >= deadline || stop; });
    m_deadlines.erase(held);
    --m_sleepers;
    m_changed.notify_all();
    return m_now >= deadline && !stop;
}

void VirtualClock::wake()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_changed.notify_all();
}

void VirtualClock::advance(Duration duration)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_now += duration;
    m_changed.notify_all();
}

void VirtualClock::advanceSettled(Duration duration)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_now += duration;
    m_changed.notify_all();
    m_changed.wait(lock, [&] { return m_deadlines.empty() || *m_deadlines.begin() > m_now; });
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
    m_changed.wait(lock, [&] { return m_slept >= total && m_sleepers > 0; });
}

}  // namespace Sim
