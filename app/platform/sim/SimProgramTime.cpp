/*
 * Runs the program's waits and pauses on the bench's clock. startSingleShot() records a wait in
 * m_waits and starts a real timer, whose time-out leads to look(); runDue() ends due waits without
 * the timers. Both take a wait off the list before fire() runs its action, so it runs once at
 * most.
 */
#include "platform/sim/SimProgramTime.h"

#include "platform/ProgramWaits.h"

#include "sim/Bench.h"

#include <algorithm>

namespace {

using Milliseconds = std::chrono::milliseconds;

// How long a stoppable pause sleeps between two looks at its stop flag.
constexpr int kStopLookMs = 10;

}  // namespace

SimProgramTime::SimProgramTime(std::shared_ptr<Sim::Bench> bench)
    : m_bench(std::move(bench))
{
}

KYTSDK::Platform::Clock& SimProgramTime::clock() const
{
    return m_bench->clock();
}

ProgramTime::TimePoint SimProgramTime::now() const
{
    return clock().now();
}

QObject* SimProgramTime::startSingleShot(int ms, QObject* context, std::function<void()> action)
{
    // A timer deleted by its context or its holder leaves a null QPointer; dropping such a wait
    // means its action never runs.
    m_waits.removeIf([](const Wait& wait) { return wait.timer.isNull(); });
    auto* timer = new QTimer(context);
    timer->setSingleShot(true);
    m_waits.append({timer, clock().now() + Milliseconds(ms), std::move(action)});
    QObject::connect(timer, &QTimer::timeout, context, [this, timer] { look(timer); });
    timer->start(ms);
    return ProgramWaits::mark(timer);
}

void SimProgramTime::pause(int ms)
{
    clock().sleepFor(Milliseconds(ms));
}

void SimProgramTime::block(int ms)
{
    clock().sleepFor(Milliseconds(ms));
}

bool SimProgramTime::pauseUnlessStopped(int ms, const std::atomic<bool>& stop)
{
    for (int left = ms; left > 0; left -= kStopLookMs) {
        if (stop)
            return false;
        // The last step is cut to what is left: 25 ms are slept as 10, 10 and 5, with a look at
        // stop before each.
        clock().sleepFor(Milliseconds(std::min(left, kStopLookMs)));
    }
    return !stop;
}

void SimProgramTime::wakePauses()
{
}

void SimProgramTime::look(QTimer* timer)
{
    const auto wait = std::find_if(m_waits.begin(), m_waits.end(), [&](const Wait& each) { return each.timer == timer; });
    if (wait == m_waits.end())
        return;
    // Rounded up, so that 0.4 ms left restarts the timer with 1 ms instead of counting as due.
    const auto left = std::chrono::ceil<Milliseconds>(wait->end - clock().now());
    if (left.count() > 0) {
        timer->start(static_cast<int>(left.count()));
        return;
    }
    // Copied and erased before the action runs: the action may start another wait, which changes
    // m_waits and would make the iterator invalid.
    const Wait due = *wait;
    m_waits.erase(wait);
    fire(due);
}

void SimProgramTime::runDue()
{
    // Searches afresh after each action, because an action may add or cancel waits, or move the
    // clock.
    for (;;) {
        m_waits.removeIf([](const Wait& wait) { return wait.timer.isNull(); });
        const auto next = std::min_element(m_waits.begin(), m_waits.end(),
                                           [](const Wait& a, const Wait& b) { return a.end < b.end; });
        if (next == m_waits.end() || next->end > clock().now())
            return;
        const Wait due = *next;
        m_waits.erase(next);
        fire(due);
    }
}

void SimProgramTime::fire(const Wait& wait)
{
    wait.timer->stop();
    wait.timer->deleteLater();
    wait.action();
}
