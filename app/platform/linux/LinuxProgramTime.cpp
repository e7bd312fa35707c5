/*
 * Gives the program real time: the steady clock for time points, a one-shot QTimer for deferred
 * actions and thread sleeps for pauses. A stoppable pause waits on a condition variable, so
 * whoever sets its stop flag must then call wakePauses() to end it early.
 */
#include "platform/linux/LinuxProgramTime.h"

#include "platform/ProgramWaits.h"

#include <QThread>
#include <QTimer>

ProgramTime::TimePoint LinuxProgramTime::now() const
{
    return std::chrono::steady_clock::now();
}

QObject* LinuxProgramTime::startSingleShot(int ms, QObject* context, std::function<void()> action)
{
    auto* timer = new QTimer(context);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, context, [timer, action = std::move(action)] {
        timer->deleteLater();
        action();
    });
    timer->start(ms);
    return ProgramWaits::mark(timer);
}

void LinuxProgramTime::pause(int ms)
{
    QThread::msleep(static_cast<unsigned long>(ms));
}

void LinuxProgramTime::block(int ms)
{
    QThread::msleep(static_cast<unsigned long>(ms));
}

bool LinuxProgramTime::pauseUnlessStopped(int ms, const std::atomic<bool>& stop)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // wait_for() returns the last test of stop: true here means the full time passed with the flag
    // unset, and a flag already set gives false without sleeping.
    return !m_woken.wait_for(lock, std::chrono::milliseconds(ms), [&stop] { return stop.load(); });
}

void LinuxProgramTime::wakePauses()
{
    // Taking the lock orders the stop flag set before it with the sleepers' test of it.
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_woken.notify_all();
}
