#pragma once

#include "pages/settings/SettingsPage.h"

// The settings page of the VX18: driver version and the PCIe link in a details dialog, no log recording.
class WidgetVX18Settings : public SettingsPage {
    Q_OBJECT

public:
    WidgetVX18Settings(QWidget* parent, const QString& deviceId);
};
