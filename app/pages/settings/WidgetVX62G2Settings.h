#pragma once

#include "pages/settings/SettingsPage.h"

// The settings page of the VX62G2 (Tidewick).
class WidgetVX62G2Settings : public SettingsPage {
    Q_OBJECT

public:
    WidgetVX62G2Settings(QWidget* parent, const QString& deviceId);
};
