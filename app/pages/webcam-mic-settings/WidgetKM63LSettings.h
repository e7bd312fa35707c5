#pragma once

#include "pages/settings/SettingsPage.h"

// The settings page of the KM63L: the USB release number, no firmware update; feedback names it KM63D (L).
class WidgetKM63LSettings : public SettingsPage {
    Q_OBJECT

public:
    explicit WidgetKM63LSettings(QWidget* parent = nullptr, const QString& deviceId = QString());
};
