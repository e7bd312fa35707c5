#pragma once

#include "pages/settings/SettingsPage.h"

// The settings page of the HZ40G2: the microphone's release number shortened to two parts, and the firmware update check.
class WidgetHZ40G2Settings : public SettingsPage {
    Q_OBJECT

public:
    explicit WidgetHZ40G2Settings(QWidget* parent = nullptr, const QString& deviceId = QString());
};
