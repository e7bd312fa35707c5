/*
 * Runs one click on the compatibility button as a chain of gates: a running capture application or
 * too old a firmware ends it with a reminder, otherwise the row's factory builds the dialog, which
 * runs modally. The dialog's result and the row then decide whether the page's controller is
 * opened again and whether the device's return is announced. A relaying dialog reports its write
 * through dialogWriting while it still runs, so that signal precedes notifyCdcState.
 */
#include "pages/settings/CompatibilityLauncher.h"

#include "pages/common/PageDevice.h"
#include "pages/common/PageRoutines.h"
#include "pages/hdmi-dialogs/HdmiCompatibilityDialog.h"
#include "pages/hdmi-dialogs/HdmiDialogs.h"
#include "services/DeviceStateWorker.h"
#include "widgets/ModalRun.h"

#include <QDialog>
#include <QLatin1String>

#include <utility>

CompatibilityLauncher::CompatibilityLauncher(const CompatibilityLauncherRow& row, CompatibilityLauncherHost host,
                                             QObject* parent)
    : QObject(parent)
    , m_row(row)
    , m_host(std::move(host))
{
}

HdmiCompatibilityDialog* CompatibilityLauncher::relayingDialog(TORV_DEVICE_TYPE type, QWidget* page,
                                                               const QString& deviceId, CompatibilityLauncher& launcher)
{
    HdmiCompatibilityDialog* dialog = createHdmiDialog(type, page, deviceId);
    // Signal to signal: dialogWriting takes no arguments, so whatever notifyDebugState carries is
    // dropped here.
    connect(dialog, &HdmiCompatibilityDialog::notifyDebugState, &launcher, &CompatibilityLauncher::dialogWriting);
    return dialog;
}

HdmiCompatibilityDialog* CompatibilityLauncher::quietDialog(TORV_DEVICE_TYPE type, QWidget* page,
                                                            const QString& deviceId, CompatibilityLauncher&)
{
    return createHdmiDialog(type, page, deviceId);
}

// A page released while its box or dialog runs touches nothing more: its device has left.
void CompatibilityLauncher::openVideoSourceSetting()
{
    const QString application = PageRoutines::runningCaptureApplication();
    if (!application.isEmpty()) {
        PageRoutines::remindToClose(m_host.page, application);
        return;
    }
    if (firmwareTooOld()) {
        PageRoutines::remindToUpdateFirmware(m_host.page);
        return;
    }
    // An empty result must return before m_row or m_host is read: the launcher can be deleted
    // together with its page during the run.
    const std::optional<int> result = runDialog();
    if (!result)
        return;
    if (*result == 1 && m_row.afterWrite != CompatibilityLauncherRow::AfterWrite::Nothing) {
        // The controller is reopened before the announcement, so whoever answers notifyCdcState
        // finds the page with its controller already renewed.
        reacquire();
        if (m_row.afterWrite == CompatibilityLauncherRow::AfterWrite::ReacquireAndAnnounce)
            emit notifyCdcState(m_host.type, DEVICE_CDC_OFF);
    }
    // This is independent of the branch above: with both set in the row, a run that ends with 1
    // reopens twice and one that ends with 0 reopens once.
    if (m_row.reacquireAfterEveryRun)
        reacquire();
}

// Older firmware cannot take a compatibility change; an unreadable version counts as 0.
bool CompatibilityLauncher::firmwareTooOld() const
{
    return m_row.firmwareFloor
           && DeviceStateWorker::versionToInt(m_host.firmwareVersion())
                  <= DeviceStateWorker::versionToInt(QLatin1String(m_row.firmwareFloor));
}

// The dialog stays a hidden child of the page once it has ended.
std::optional<int> CompatibilityLauncher::runDialog()
{
    QDialog* dialog = m_row.openDialog(m_host.type, m_host.page, m_host.deviceId, *this);
    dialog->activateWindow();
    dialog->raise();
    return ModalRun::exec(dialog);
}

void CompatibilityLauncher::reacquire()
{
    m_host.device->reopen();
}
