#pragma once

#include "pages/settings/SettingsPage.h"

// The settings page of the VX46G2 (Brightrun Apex).
class WidgetVX46G2Settings : public SettingsPage {
    Q_OBJECT

public:
    WidgetVX46G2Settings(QWidget* parent, const QString& deviceId);
};
