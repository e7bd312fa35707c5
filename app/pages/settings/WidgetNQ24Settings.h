#pragma once

#include "pages/settings/SettingsPage.h"

// The settings page of the NQ24 (Echovane Grab).
class WidgetNQ24Settings : public SettingsPage {
    Q_OBJECT

public:
    WidgetNQ24Settings(QWidget* parent, const QString& deviceId);
};
