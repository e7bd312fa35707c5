#pragma once

#include "pages/settings/SettingsPage.h"

// The settings page of the KM89: the AP version when the controller is there, no firmware update.
class WidgetKM89Settings : public SettingsPage {
    Q_OBJECT

public:
    explicit WidgetKM89Settings(QWidget* parent = nullptr, const QString& deviceId = QString());
};
