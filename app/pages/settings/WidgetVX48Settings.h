#pragma once

#include "pages/settings/SettingsPage.h"

// The settings page of the VX48 (Brightrun Zenith).
class WidgetVX48Settings : public SettingsPage {
    Q_OBJECT

public:
    WidgetVX48Settings(QWidget* parent, const QString& deviceId);
};
