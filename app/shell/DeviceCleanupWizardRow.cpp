/*
 * Holds the two constant rows that steer the shared DeviceCleanupWizard, which keeps only a
 * reference to its row, so a row must outlive its wizard.
 */
#include "shell/DeviceCleanupWizardRow.h"

// The unplugged check fits here because the first page has the device removed.
const DeviceCleanupWizardRow DeviceCleanupWizardRow::kRename{.context = "DlgDeviceRenameTutorial",
                                                             .pagesRemoveAndInsert = true,
                                                             .checksUnplugged = true,
                                                             .resetEmptiesStatus = false};
const DeviceCleanupWizardRow DeviceCleanupWizardRow::kDelete{.context = "DlgDeviceDeleteTutorial",
                                                             .pagesRemoveAndInsert = false,
                                                             .checksUnplugged = false,
                                                             .resetEmptiesStatus = true};
