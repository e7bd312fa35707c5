/*
 * Runs an action once after a delay through the context's event loop, or blocks the calling thread
 * for a time.
 */
#include "platform/LinuxProgramTime.h"

#include <QThread>
#include <QTimer>

QObject* LinuxProgramTime::startSingleShot(int ms, QObject* context, std::function<void()> action)
{
    auto* timer = new QTimer(context);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, context, [timer, action = std::move(action)] {
        // Scheduled first, since the action may delete the context and the timer with it.
        timer->deleteLater();
        action();
    });
    timer->start(ms);
    return timer;
}

void LinuxProgramTime::pause(int ms)
{
    QThread::msleep(static_cast<unsigned long>(ms));
}
