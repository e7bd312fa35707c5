#pragma once

#include "pages/settings/SettingsPage.h"

// The settings page of the VX83V2.
class WidgetVX83V2Settings : public SettingsPage {
    Q_OBJECT

public:
    WidgetVX83V2Settings(QWidget* parent, const QString& deviceId);
};
