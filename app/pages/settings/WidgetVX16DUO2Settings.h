#pragma once

#include "pages/settings/SettingsPage.h"

// The settings page of the twin card's second channel: driver version, no log recording.
class WidgetVX16DUO2Settings : public SettingsPage {
    Q_OBJECT

public:
    WidgetVX16DUO2Settings(QWidget* parent, const QString& deviceId);
};
