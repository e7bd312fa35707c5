/*
 * An event filter that reports wheel events as handled, so the watched object never receives them.
 */
#include "pages/hdmi-dialogs/WheelBlocker.h"

#include <QEvent>

WheelBlocker::WheelBlocker(QObject* watched)
    : QObject(watched)
{
    watched->installEventFilter(this);
}

bool WheelBlocker::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel)
        return true;
    return QObject::eventFilter(watched, event);
}
