#pragma once

#include "pages/webcam-mic-settings/WebcamMicSettingsPage.h"

// The settings page of the KM89: the AP version when the controller is there, no firmware update.
class WidgetKM89Settings : public WebcamMicSettingsPage {
    Q_OBJECT

public:
    explicit WidgetKM89Settings(QWidget* parent = nullptr, const QString& deviceId = QString());
};
