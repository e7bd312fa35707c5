#pragma once

#include "pages/settings/SettingsPage.h"

// The settings page of the KM63R: the USB release number, no firmware update; feedback names it KM63D (R).
class WidgetKM63RSettings : public SettingsPage {
    Q_OBJECT

public:
    explicit WidgetKM63RSettings(QWidget* parent = nullptr, const QString& deviceId = QString());
};
