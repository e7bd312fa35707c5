#pragma once

#include "pages/settings/SettingsPage.h"

// The settings page of the VX27 (Brightrun Travel).
class WidgetVX27Settings : public SettingsPage {
    Q_OBJECT

public:
    WidgetVX27Settings(QWidget* parent, const QString& deviceId);
};
