#pragma once

#include "pages/webcam-mic-settings/WebcamMicSettingsPage.h"

// The settings page of the KM63R: the USB release number, no firmware update; feedback names it KM63D (R).
class WidgetKM63RSettings : public WebcamMicSettingsPage {
    Q_OBJECT

public:
    explicit WidgetKM63RSettings(QWidget* parent = nullptr, const QString& deviceId = QString());
};
