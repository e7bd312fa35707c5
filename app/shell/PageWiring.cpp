/*
 * Connects, calls and removes pages through Qt's meta-object system, so signals and slots are
 * matched by text at run time and a wrong name shows up as a logged warning instead of a build
 * error.
 */
#include "shell/PageWiring.h"

#include "platform/ProgramWaits.h"
#include "shell/ShellLog.h"

#include "widgets/ModalRun.h"

#include <QMetaMethod>
#include <QObject>
#include <QWidget>

namespace {

QMetaMethod methodOf(const QObject* object, const char* signature)
{
    const QMetaObject* meta = object->metaObject();
    // An unknown signature gives index -1 and thus an invalid QMetaMethod, which the caller must
    // check.
    return meta->method(meta->indexOfMethod(QMetaObject::normalizedSignature(signature).constData()));
}

} // namespace

namespace PageWiring {

bool connectUnique(QObject* sender, const char* signal, QObject* receiver, const char* slot)
{
    const QMetaMethod signalMethod = methodOf(sender, signal);
    const QMetaMethod slotMethod = methodOf(receiver, slot);
    if (signalMethod.methodType() != QMetaMethod::Signal || !slotMethod.isValid()) {
        qCWarning(lcShell) << "Cannot connect" << sender->metaObject()->className() << signal << "to"
                           << receiver->metaObject()->className() << slot;
        return false;
    }
    // A repeated connection is refused by Qt, yet the result is still true.
    QObject::connect(sender, signalMethod, receiver, slotMethod, Qt::UniqueConnection);
    return true;
}

void call(QObject* page, const char* method)
{
    // Takes the bare name without parentheses; the direct call finishes before this returns.
    if (!QMetaObject::invokeMethod(page, method, Qt::DirectConnection))
        qCWarning(lcShell) << page->metaObject()->className() << "has no operation" << method;
}

void callWithCdcState(QObject* page, DEVICE_CDC_STATE state)
{
    if (!QMetaObject::invokeMethod(page, "onCdcState", Qt::DirectConnection, Q_ARG(DEVICE_CDC_STATE, state)))
        qCWarning(lcShell) << page->metaObject()->className() << "has no operation onCdcState";
}

void releasePage(QWidget* page)
{
    page->hide();
    page->setParent(nullptr);
    ProgramWaits::cancel(page);
    // Asking first avoids a Qt warning for pages without this operation.
    if (page->metaObject()->indexOfMethod("releaseDevice()") >= 0)
        QMetaObject::invokeMethod(page, "releaseDevice", Qt::DirectConnection);
    ModalRun::deleteWhenFree(page);
}

} // namespace PageWiring
