#pragma once

#include "pages/settings/SettingsPage.h"

// The settings page of the twin card's first channel: driver version, no log recording.
class WidgetVX16DUO1Settings : public SettingsPage {
    Q_OBJECT

public:
    WidgetVX16DUO1Settings(QWidget* parent, const QString& deviceId);
};
