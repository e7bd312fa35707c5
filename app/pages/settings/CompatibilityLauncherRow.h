#pragma once

#include "services/TorvDeviceType.h"

class CompatibilityLauncher;
class HdmiCompatibilityDialog;
class QString;
class QWidget;

// How a settings page opens its model's HDMI compatibility dialog and what follows the dialog.
struct CompatibilityLauncherRow {
    // Builds the model's dialog as a child of the page; a dialog that announces its writes has
    // the announcement relayed through the launcher.
    using OpenDialog = HdmiCompatibilityDialog* (*)(TORV_DEVICE_TYPE type, QWidget* page, const QString& deviceId,
                                                    CompatibilityLauncher& launcher);
    // What a dialog that wrote to the device (it ended with 1) leads to.
    enum class AfterWrite {
        Nothing,               // the dialog never says it wrote
        Reacquire,             // a fresh controller
        ReacquireAndAnnounce   // a fresh controller, then the device is back (state off)
    };

    OpenDialog openDialog = nullptr;
    // The dialog needs an AP firmware version above this one; null: any version will do.
    const char* firmwareFloor = nullptr;
    AfterWrite afterWrite = AfterWrite::Nothing;
    // The controller is taken once more after every run, whatever the dialog ended with.
    bool reacquireAfterEveryRun = false;
};
