#pragma once

#include "pages/settings/SettingsPage.h"

// The settings page of the VX17: the PCIe link in a details dialog; the recording state comes from the settings store.
class WidgetVX17Settings : public SettingsPage {
    Q_OBJECT

public:
    WidgetVX17Settings(QWidget* parent, const QString& deviceId);
};
