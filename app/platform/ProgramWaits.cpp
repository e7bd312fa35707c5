/*
 * Tags wait objects with one shared object name, by which cancel later finds and deletes them
 * below an owner.
 */
#include "platform/ProgramWaits.h"

#include <QWidget>

namespace {

constexpr auto kWaitName = "programTimeWait";

// Whether the wait belongs to a window between it and owner.
bool insideAWindow(const QObject* wait, const QObject* owner)
{
    // Stops short of owner, so an owner that is itself a window still has its own waits cancelled.
    for (const QObject* above = wait->parent(); above && above != owner; above = above->parent()) {
        if (above->isWidgetType() && static_cast<const QWidget*>(above)->isWindow())
            return true;
    }
    return false;
}

} // namespace

namespace ProgramWaits {

QObject* mark(QObject* wait)
{
    wait->setObjectName(QLatin1String(kWaitName));
    return wait;
}

void cancel(QObject* owner)
{
    // findChildren searches all levels and returns a separate list, so deleting a wait does not
    // disturb the loop.
    for (QObject* wait : owner->findChildren<QObject*>(QLatin1String(kWaitName))) {
        if (!insideAWindow(wait, owner))
            delete wait;
    }
}

} // namespace ProgramWaits
