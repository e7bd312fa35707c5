/*
 * Sets up EdidModeDialog with the TORV_DEVICE_VX46G2 row and registers the class.
 */
#include "pages/hdmi-dialogs/DlgVX46G2Hdmi.h"

#include "pages/hdmi-dialogs/HdmiDialogRegistry.h"
#include "services/DeviceStateWorker.h"

DlgVX46G2Hdmi::DlgVX46G2Hdmi(QWidget* parent, QString path)
    : EdidModeDialog(HdmiDialogRow::of(TORV_DEVICE_VX46G2), parent, path)
{
}

// Forwards to DeviceStateWorker, so both order versions by the same rule.
qint64 DlgVX46G2Hdmi::versionToInt(const QString& version)
{
    return DeviceStateWorker::versionToInt(version);
}

ORDWELL_REGISTER_HDMI_DIALOG(DlgVX46G2Hdmi)
