#pragma once

#include "pages/settings/SettingsPage.h"

// The settings page of the VX83 (Halvard).
class WidgetVX83Settings : public SettingsPage {
    Q_OBJECT

public:
    WidgetVX83Settings(QWidget* parent, const QString& deviceId);
};
