/*
 * Ties the shared clean-up wizard to the kRename row, with its unplug and reconnect pages.
 */
#include "shell/DlgDeviceRenameTutorial.h"

DlgDeviceRenameTutorial::DlgDeviceRenameTutorial(QWidget* parent, const QString& pid)
    : DeviceCleanupWizard(parent, pid, DeviceCleanupWizardRow::kRename)
{
}
