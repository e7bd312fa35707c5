#pragma once

#include "pages/settings/SettingsPage.h"

// The settings page of the KM60P: the USB release number, no firmware update.
class WidgetKM60PSettings : public SettingsPage {
    Q_OBJECT

public:
    explicit WidgetKM60PSettings(QWidget* parent = nullptr, const QString& deviceId = QString());
};
