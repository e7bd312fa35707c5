#pragma once

#include "pages/settings/SettingsPage.h"

// The settings page of the KM63: the USB release number, no firmware update.
class WidgetKM63Settings : public SettingsPage {
    Q_OBJECT

public:
    explicit WidgetKM63Settings(QWidget* parent = nullptr, const QString& deviceId = QString());
};
