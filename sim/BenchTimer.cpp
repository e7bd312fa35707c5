/*
 * Delivers delayed actions in one of two ways, fixed at construction by the type of the clock: as
 * alarms on a VirtualClock, or from a time-ordered map served by a single thread that the first
 * action starts. Both ways share one mutex, which is released while an action runs, so an action
 * can itself call after().
 */
#include "BenchTimer.h"

#include "VirtualClock.h"

#include <memory>

namespace Sim {

BenchTimer::BenchTimer(KYTSDK::Platform::Clock& clock)
    : m_clock(clock)
    , m_virtual(dynamic_cast<VirtualClock*>(&clock))
{
}

BenchTimer::~BenchTimer()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        m_changed.notify_all();
    }
    dropPending();
    if (m_waiter.joinable())
        m_waiter.join();
}

void BenchTimer::dropPending()
{
    std::set<int> alarms;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        alarms.swap(m_alarms);
        m_due.clear();
    }
    // Cancelled with the mutex free: the alarm callback locks it too, so waiting here for a
    // running one would deadlock. On another clock the set is empty and the null m_virtual stays
    // untouched.
    for (const int id : alarms)
        m_virtual->cancelAlarm(id);
}

void BenchTimer::after(Duration delay, std::function<void()> action)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_stopping)
        return;
    const TimePoint at = m_clock.now() + delay;
    if (m_virtual) {
        // The id is known only once the alarm is set, and the alarm forgets it when it runs.
        auto id = std::make_shared<int>(0);
        *id = m_virtual->setAlarm(at, [this, id, action = std::move(action)] {
            {
                // Blocks until after() has stored and inserted the id, so the erase cannot come
                // before the insert.
                std::lock_guard<std::mutex> held(m_mutex);
                m_alarms.erase(*id);
            }
            action();
        });
        m_alarms.insert(*id);
        return;
    }
    m_due.emplace(at, std::move(action));
    if (!m_waiter.joinable())
        m_waiter = std::thread([this] { waitForDue(); });
    m_changed.notify_all();
}

void BenchTimer::waitForDue()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stopping) {
        if (m_due.empty()) {
            m_changed.wait(lock);
            continue;
        }
        const auto next = m_due.begin();
        // The wait reads its time again when it wakes, and a drop frees the entry meanwhile.
        const TimePoint due = next->first;
        if (m_clock.now() < due) {
            m_changed.wait_until(lock, due);
            continue;
        }
        std::function<void()> action = std::move(next->second);
        // Erased before unlocking, since dropPending() may clear the map during the action and
        // invalidate the iterator.
        m_due.erase(next);
        lock.unlock();
        action();
        lock.lock();
    }
}

}  // namespace Sim
