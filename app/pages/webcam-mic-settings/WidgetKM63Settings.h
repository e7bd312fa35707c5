#pragma once

#include "pages/webcam-mic-settings/WebcamMicSettingsPage.h"

// The settings page of the KM63: the USB release number, no firmware update.
class WidgetKM63Settings : public WebcamMicSettingsPage {
    Q_OBJECT

public:
    explicit WidgetKM63Settings(QWidget* parent = nullptr, const QString& deviceId = QString());
};
