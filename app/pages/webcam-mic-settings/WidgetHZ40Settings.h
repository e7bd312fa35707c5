#pragma once

#include "pages/webcam-mic-settings/WebcamMicSettingsPage.h"

// The settings page of the HZ40: the microphone's USB release number, no firmware update.
class WidgetHZ40Settings : public WebcamMicSettingsPage {
    Q_OBJECT

public:
    explicit WidgetHZ40Settings(QWidget* parent = nullptr, const QString& deviceId = QString());
};
