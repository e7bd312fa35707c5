#pragma once

#include "pages/webcam-mic-settings/WebcamMicSettingsPage.h"

// The settings page of the KM60P: the USB release number, no firmware update.
class WidgetKM60PSettings : public WebcamMicSettingsPage {
    Q_OBJECT

public:
    explicit WidgetKM60PSettings(QWidget* parent = nullptr, const QString& deviceId = QString());
};
