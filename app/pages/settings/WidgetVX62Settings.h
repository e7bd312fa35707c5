#pragma once

#include "pages/settings/SettingsPage.h"

// The settings page of the VX62 (Brightrun Pocket).
class WidgetVX62Settings : public SettingsPage {
    Q_OBJECT

public:
    WidgetVX62Settings(QWidget* parent, const QString& deviceId);
};
