/*
 * Gives pages stateless helpers for link markup, device keys, usage events and modal reminders.
 * The two reminders differ only in their message and share runReminder, which reduces the dialog's
 * outcome to whether the page is still there.
 */
#include "pages/common/PageRoutines.h"

#include "widgets/ModalRun.h"

#include "services/AnalyticsKeys.h"
#include "services/DelegateGoogleAnalyticsV4.h"
#include "services/NetworkManager.h"
#include "platform/RunningApps.h"
#include "widgets/DlgTipMessageBox.h"

#include <QStringList>

namespace {

// Only the presence of a result counts, not which answer was given. After false the caller must
// not touch the page.
bool runReminder(DlgTipMessageBox* reminder)
{
    reminder->activateWindow();
    reminder->raise();
    return ModalRun::execOnce(reminder).has_value();
}

} // namespace

void PageRoutines::openOccupiedHelp()
{
    NetworkManager manager;
    manager.openObsOccupiedPage();
}

QString PageRoutines::cutPidKey(const QString& key)
{
    // "abc#{def}" becomes "abc". A key without the mark comes back whole, and an empty key still
    // splits into one empty part, so first() has an element to return.
    return key.split(QStringLiteral("#{")).first();
}

QString PageRoutines::linkText(const QString& address, const QString& text)
{
    // Both values go in with one arg call, so a "%2" inside the address is not taken for the place
    // of the text.
    return QStringLiteral("<span><style type=\"text/css\">a{color:#009de6;}</style><a href=%1>%2</a></span>")
        .arg(address, text);
}

void PageRoutines::logResultEvent(const QString& event, const QString& result)
{
    DelegateGoogleAnalyticsV4::instance()->logEvent(event, {{AnalyticsKeys::Result, result}});
}

QString PageRoutines::runningCaptureApplication()
{
    for (const QString& application : {QStringLiteral("Capvault 4"), QStringLiteral("Flowdesk")}) {
        if (RunningApps::current().isRunning(application))
            return application;
    }
    return {};
}

bool PageRoutines::remindToClose(QWidget* page, const QString& application)
{
    auto* reminder = new DlgTipMessageBox(page);
    reminder->setCloseAppMessage(application);
    return runReminder(reminder);
}

bool PageRoutines::remindToUpdateFirmware(QWidget* page)
{
    auto* reminder = new DlgTipMessageBox(page);
    reminder->setUpdateFirmwareMessage();
    return runReminder(reminder);
}
