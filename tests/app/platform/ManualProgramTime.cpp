/*
 * Keeps single shots in a list of end times and runs them on the thread that calls advance(),
 * stepping a manual clock to each end in turn. Pauses sleep on that same clock, so another thread
 * must move it to end them. block() moves the clock without running waits and leaves them to the
 * next advance().
 */
#include "ManualProgramTime.h"

#include "platform/ProgramWaits.h"

#include <QCoreApplication>

#include <algorithm>

using Milliseconds = std::chrono::milliseconds;

ManualProgramTime::ManualProgramTime()
{
    ProgramTime::install(this);
}

ManualProgramTime::~ManualProgramTime()
{
    ProgramTime::install(nullptr);
}

ProgramTime::TimePoint ManualProgramTime::now() const
{
    return m_clock.now();
}

QObject* ManualProgramTime::startSingleShot(int ms, QObject* context, std::function<void()> action)
{
    // The handle is a child of the context, so deleting either one nulls the QPointer and cancels
    // the wait.
    QObject* handle = ProgramWaits::mark(new QObject(context));
    m_waits.append({m_clock.now() + Milliseconds(ms), handle, context, std::move(action)});
    return handle;
}

void ManualProgramTime::pause(int ms)
{
    m_clock.sleepFor(Milliseconds(ms));
}

void ManualProgramTime::block(int ms)
{
    m_clock.advance(Milliseconds(ms));
}

bool ManualProgramTime::pauseUnlessStopped(int ms, const std::atomic<bool>& stop)
{
    return m_clock.sleepUnlessStopped(Milliseconds(ms), stop);
}

void ManualProgramTime::wakePauses()
{
    m_clock.wake();
}

void ManualProgramTime::advance(int ms)
{
    const Sim::VirtualClock::TimePoint target = m_clock.now() + Milliseconds(ms);
    for (;;) {
        // Repeated each round, because the last action may have cancelled waits or started new
        // ones.
        m_waits.removeIf([](const Wait& wait) { return !wait.handle; });
        const auto next = std::min_element(m_waits.begin(), m_waits.end(),
                                           [](const Wait& a, const Wait& b) { return a.end < b.end; });
        if (next == m_waits.end() || next->end > target)
            break;
        const Wait wait = *next;
        m_waits.erase(next);
        // After a block() the end may lie behind: end 100 at time 150 gives -50, raised to 0.
        m_clock.advance(std::max(wait.end - m_clock.now(), Sim::VirtualClock::Duration::zero()));
        wait.handle->deleteLater();
        wait.action();
        // Queued calls and deletions that the action posted run before the next wait.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A hold of the GUI thread may have moved the time past the target already.
    m_clock.advance(std::max(target - m_clock.now(), Sim::VirtualClock::Duration::zero()));
}

int ManualProgramTime::pending(const QObject* context) const
{
    return int(std::count_if(m_waits.begin(), m_waits.end(), [context](const Wait& wait) {
        // Cancelled waits stay listed until advance() drops them.
        return !wait.handle.isNull() && (!context || wait.context == context);
    }));
}
