#pragma once

#include "pages/webcam-mic-settings/WebcamMicSettingsPage.h"

// The settings page of the HZ45: the microphone's USB release number, no firmware update.
class WidgetHZ45Settings : public WebcamMicSettingsPage {
    Q_OBJECT

public:
    explicit WidgetHZ45Settings(QWidget* parent = nullptr, const QString& deviceId = QString());
};
