#pragma once

#include "pages/settings/SettingsPage.h"

// The settings page of the KM65: the USB release number and the firmware update check; nothing without its controller.
class WidgetKM65Settings : public SettingsPage {
    Q_OBJECT

public:
    explicit WidgetKM65Settings(QWidget* parent = nullptr, const QString& deviceId = QString());
};
