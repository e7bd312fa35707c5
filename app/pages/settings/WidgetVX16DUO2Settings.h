#pragma once

#include "pages/settings/CaptureSettingsPage.h"

// The settings page of the twin card's second channel: driver version, no log recording.
class WidgetVX16DUO2Settings : public CaptureSettingsPage {
    Q_OBJECT

public:
    WidgetVX16DUO2Settings(QWidget* parent, const QString& deviceId);
};
