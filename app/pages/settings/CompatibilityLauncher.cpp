#include "pages/settings/CompatibilityLauncher.h"

#include "pages/common/PageDevice.h"
#include "pages/common/PageRoutines.h"
#include "services/DeviceStateWorker.h"
#include "shell/DlgTipMessageBox.h"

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

void CompatibilityLauncher::openVideoSourceSetting()
{
    const QString application = PageRoutines::runningCaptureApplication();
    if (!application.isEmpty()) {
        PageRoutines::remindToClose(m_host.page, application);
        return;
    }
    if (firmwareTooOld()) {
        DlgTipMessageBox tip(m_host.page);
        tip.activateWindow();
        tip.raise();
        tip.setUpdateFirmwareMessage();
        tip.exec();
        return;
    }
    if (runDialog() == 1 && m_row.afterWrite != CompatibilityLauncherRow::AfterWrite::Nothing) {
        reacquire();
        if (m_row.afterWrite == CompatibilityLauncherRow::AfterWrite::ReacquireAndAnnounce)
            emit notifyCdcState(m_host.type, DEVICE_CDC_OFF);
    }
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
int CompatibilityLauncher::runDialog()
{
    QDialog* dialog = m_row.openDialog(m_host.page, m_host.deviceId, *this);
    dialog->activateWindow();
    dialog->raise();
    return dialog->exec();
}

void CompatibilityLauncher::reacquire()
{
    m_host.device->reopen(m_row.reacquisition);
}
