#pragma once

#include "pages/settings/SettingsPage.h"

// The settings page of the HZ45: the microphone's USB release number, no firmware update.
class WidgetHZ45Settings : public SettingsPage {
    Q_OBJECT

public:
    explicit WidgetHZ45Settings(QWidget* parent = nullptr, const QString& deviceId = QString());
};
