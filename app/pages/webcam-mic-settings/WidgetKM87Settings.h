#pragma once

#include "pages/settings/SettingsPage.h"

// The settings page of the KM87: the reference member: the AP version, read again when it is all zero, and the firmware update check.
class WidgetKM87Settings : public SettingsPage {
    Q_OBJECT

public:
    explicit WidgetKM87Settings(QWidget* parent = nullptr, const QString& deviceId = QString());
};
