#pragma once

#include "pages/settings/SettingsPage.h"

// The settings page of the NQ24G2 (Pixforge).
class WidgetNQ24G2Settings : public SettingsPage {
    Q_OBJECT

public:
    WidgetNQ24G2Settings(QWidget* parent, const QString& deviceId);
};
