#pragma once

#include "shell/DeviceCleanupWizard.h"

// The rename wizard: unplug the device, remove its entries kept under the old name, reconnect it.
class DlgDeviceRenameTutorial : public DeviceCleanupWizard {
    Q_OBJECT

public:
    DlgDeviceRenameTutorial(QWidget* parent, const QString& pid);
};
