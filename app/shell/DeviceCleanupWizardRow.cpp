#include "shell/DeviceCleanupWizardRow.h"

const DeviceCleanupWizardRow DeviceCleanupWizardRow::kRename{"DlgDeviceRenameTutorial", true, true, false};
const DeviceCleanupWizardRow DeviceCleanupWizardRow::kDelete{"DlgDeviceDeleteTutorial", false, false, true};
