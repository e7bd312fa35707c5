#pragma once

#include "pages/webcam-mic-settings/WebcamMicSettingsPage.h"

// The settings page of the KM65: the USB release number and the firmware update check; nothing without its controller.
class WidgetKM65Settings : public WebcamMicSettingsPage {
    Q_OBJECT

public:
    explicit WidgetKM65Settings(QWidget* parent = nullptr, const QString& deviceId = QString());
};
