/*
 * Turns each wait into a QTimer that deletes itself after firing.
 */
#include "shell/QtShellTimers.h"

#include <QTimer>

QObject* QtShellTimers::startSingleShot(int ms, QObject* context, std::function<void()> action)
{
    auto* timer = new QTimer(context);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, context, [timer, action = std::move(action)] {
        // Scheduled before action runs, since action may delete context and the timer with it.
        timer->deleteLater();
        action();
    });
    timer->start(ms);
    return timer;
}
