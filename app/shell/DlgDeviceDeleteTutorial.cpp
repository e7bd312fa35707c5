/*
 * Ties the shared clean-up wizard to the kDelete row, its command-page-only form.
 */
#include "shell/DlgDeviceDeleteTutorial.h"

DlgDeviceDeleteTutorial::DlgDeviceDeleteTutorial(QWidget* parent, const QString& pid)
    : DeviceCleanupWizard(parent, pid, DeviceCleanupWizardRow::kDelete)
{
}
