/*
 * Supplies the building blocks of the page release cases: direct actions on widgets, and factories
 * whose callbacks run later with the case's page, dialog and world. Waiting for a dialog or a
 * request is armed beforehand, and the action then runs from within an event loop.
 */
#include "PageReleaseSteps.h"

#include "ManualProgramTime.h"
#include "ScriptedHttpServer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <QtTest>

namespace PageReleaseSteps {

namespace {

// A reply that the server begins at once and ends only when told: the client waits meanwhile.
ScriptedHttpServer::Response heldReply()
{
    // Announces two body bytes but sends none, so the client waits until continueOpen() delivers
    // them.
    return {"HTTP/1.1 200 Scripted\r\nContent-Length: 2\r\nConnection: close\r\n\r\n", true};
}

}  // namespace

void whenDialogRuns(const char* dialogClass, std::function<void(QDialog&)> act)
{
    whenNextModalRuns<QDialog>([dialogClass, act](QDialog& dialog) {
        if (dialog.inherits(dialogClass))
            return act(dialog);
        QTest::qFail(qPrintable(QStringLiteral("a %1 ran, not a %2").arg(dialog.metaObject()->className(), dialogClass)),
                     __FILE__, __LINE__);
        // Ends the unexpected dialog's modal loop, which would otherwise keep the test from going
        // on.
        dialog.reject();
    });
}

void click(QWidget& parent, const char* name)
{
    auto* button = parent.findChild<QAbstractButton*>(QLatin1String(name));
    QVERIFY2(button, name);
    button->click();
}

void whenRequestWaits(ScriptedHttpServer& service, const QByteArray& path, PageReleaseCase::Leave act)
{
    service.answer(path, heldReply());
    auto* poll = new QTimer(&service);
    QObject::connect(poll, &QTimer::timeout, &service, [poll, &service, path, act] {
        if (service.openConnections() == 0 || service.requests.isEmpty() || service.requests.last().path != path)
            return;
        // Stopped before act, which may run an event loop and let the timer fire again. The path
        // gets a complete answer first, so that requests made during act do not hang.
        poll->stop();
        poll->deleteLater();
        service.answer(path, ScriptedHttpServer::reply(200, "ok"));
        act();
        service.continueOpen("ok", true);
    });
    poll->start(0);
}

Open clickOn(const char* button)
{
    return [button](QWidget& page, World&) { click(page, button); };
}

Answer leaveAtDialog(const char* dialogClass)
{
    return [dialogClass](World& world) {
        // Holds world by reference, so it must outlive the dialog.
        whenDialogRuns(dialogClass, [&world](QDialog& dialog) {
            world.leave();
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
    };
}

void closeIfOpen(QDialog& dialog)
{
    if (dialog.isVisible())
        QTest::keyClick(&dialog, Qt::Key_Escape);
}

DialogStep clickInDialog(const char* button, int thenMs)
{
    return [button, thenMs](QDialog& dialog, World& world) {
        click(dialog, button);
        world.timers.advance(thenMs);
    };
}

}  // namespace PageReleaseSteps
