#pragma once

#include "pages/settings/SettingsPage.h"

// The settings page of the HZ40: the microphone's USB release number, no firmware update.
class WidgetHZ40Settings : public SettingsPage {
    Q_OBJECT

public:
    explicit WidgetHZ40Settings(QWidget* parent = nullptr, const QString& deviceId = QString());
};
