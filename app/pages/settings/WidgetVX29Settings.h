#pragma once

#include "pages/settings/SettingsPage.h"

// The settings page of the VX29 (VX29 Quenby).
class WidgetVX29Settings : public SettingsPage {
    Q_OBJECT

public:
    WidgetVX29Settings(QWidget* parent, const QString& deviceId);
};
