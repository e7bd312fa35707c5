#pragma once

#include "pages/webcam-mic-settings/WebcamMicSettingsPage.h"

// The settings page of the KM63L: the USB release number, no firmware update; feedback names it KM63D (L).
class WidgetKM63LSettings : public WebcamMicSettingsPage {
    Q_OBJECT

public:
    explicit WidgetKM63LSettings(QWidget* parent = nullptr, const QString& deviceId = QString());
};
