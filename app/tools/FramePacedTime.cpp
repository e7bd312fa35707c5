/*
 * Wraps the program's time and installs itself in its place. A paced thread reads its own
 * thread-local time, which sleepFor moves; other threads read the program's. One-off waits are
 * passed on to the program with a wrapper that marks them as run, and oneOffWaitsPending reads
 * those marks under the mutex.
 */
#include "tools/FramePacedTime.h"

#include "platform/PageTimer.h"

#include <algorithm>
#include <optional>

namespace {

// The time of a paced thread; none for the others.
thread_local std::optional<FramePacedTime::TimePoint> t_threadTime;

}  // namespace

FramePacedTime::FramePacedTime(ProgramTime& program)
    : m_program(program)
{
    ProgramTime::install(this);
}

FramePacedTime::~FramePacedTime()
{
    ProgramTime::install(nullptr);
}

void FramePacedTime::paceThisThread()
{
    // Starts at the real clock's present; a second call on the same thread sets it there again.
    t_threadTime = KYTSDK::Platform::Clock::system().now();
}

FramePacedTime::TimePoint FramePacedTime::now() const
{
    return t_threadTime ? *t_threadTime : m_program.now();
}

void FramePacedTime::sleepFor(Duration duration)
{
    KYTSDK::Platform::Clock::system().sleepFor(duration);
    // Moves by the time asked for, not the time taken: a 16 ms wait that really lasts 20 ms adds
    // 16.
    if (t_threadTime)
        *t_threadTime += duration;
}

bool FramePacedTime::oneOffWaitsPending(const QObject& owner) const
{
    const auto isBelowOwner = [&owner](const QObject* object) {
        for (; object; object = object->parent()) {
            if (object == &owner)
                return true;
        }
        return false;
    };
    const std::lock_guard lock(m_mutex);
    return std::any_of(m_waits.cbegin(), m_waits.cend(), [&](const OneOffWait& wait) {
        // A cancelled wait, one that has run, or one whose context is gone does not count.
        return wait.wait && !*wait.ran && isBelowOwner(wait.context);
    });
}

QObject* FramePacedTime::startSingleShot(int ms, QObject* context, std::function<void()> action)
{
    if (qobject_cast<PageTimer*>(context))
        return m_program.startSingleShot(ms, context, std::move(action));
    // Shared by the callback and the list entry, so either may go first.
    auto ran = std::make_shared<std::atomic<bool>>(false);
    QObject* wait = m_program.startSingleShot(ms, context, [ran, action = std::move(action)] {
        *ran = true;
        action();
    });
    const std::lock_guard lock(m_mutex);
    // Drops finished and cancelled waits here, so the list does not grow through the run.
    std::erase_if(m_waits, [](const OneOffWait& kept) { return !kept.wait || *kept.ran; });
    m_waits.push_back({wait, context, std::move(ran)});
    return wait;
}

void FramePacedTime::pause(int ms)
{
    m_program.pause(ms);
}

void FramePacedTime::block(int ms)
{
    m_program.block(ms);
}

bool FramePacedTime::pauseUnlessStopped(int ms, const std::atomic<bool>& stop)
{
    return m_program.pauseUnlessStopped(ms, stop);
}

void FramePacedTime::wakePauses()
{
    m_program.wakePauses();
}
