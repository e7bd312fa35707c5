/*
 * Keeps single-shot waits with their due times and runs them in that order when advance() moves
 * the virtual clock.
 */
#include "ManualShellTimers.h"

#include <QCoreApplication>

#include <algorithm>

ManualShellTimers::ManualShellTimers()
{
    ShellTimers::install(this);
}

ManualShellTimers::~ManualShellTimers()
{
    ShellTimers::install(nullptr);
}

QObject* ManualShellTimers::startSingleShot(int ms, QObject* context, std::function<void()> action)
{
    // Deleting the handle or its context cancels the wait: the QPointer in m_waits turns null and
    // advance() discards the entry.
    auto* handle = new QObject(context);
    m_waits.append({m_nowMs + ms, handle, std::move(action)});
    return handle;
}

void ManualShellTimers::advance(int ms)
{
    const qint64 targetMs = m_nowMs + ms;
    for (;;) {
        m_waits.removeIf([](const Wait& wait) { return !wait.handle; });
        const auto next = std::min_element(m_waits.begin(), m_waits.end(),
                                           [](const Wait& a, const Wait& b) { return a.dueMs < b.dueMs; });
        if (next == m_waits.end() || next->dueMs > targetMs)
            break;
        // Copied and removed first, because the action may start waits and so change m_waits.
        const Wait wait = *next;
        m_waits.erase(next);
        // Actions see their own due time: in advance(100), a 30 ms wait that starts another runs
        // that one at 60.
        m_nowMs = wait.dueMs;
        wait.handle->deleteLater();
        wait.action();
        // Queued calls and deletions that the action posted run before the next wait.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    m_nowMs = targetMs;
}

int ManualShellTimers::pending() const
{
    return int(std::count_if(m_waits.begin(), m_waits.end(), [](const Wait& wait) { return !wait.handle.isNull(); }));
}
