#pragma once

#include "shell/DeviceCleanupWizard.h"

// The clean-up wizard: remove the entries the system keeps of the device.
class DlgDeviceDeleteTutorial : public DeviceCleanupWizard {
    Q_OBJECT

public:
    DlgDeviceDeleteTutorial(QWidget* parent, const QString& pid);
};
