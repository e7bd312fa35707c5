#pragma once

#include "pages/settings/SettingsPage.h"

// The settings page of the VX85: its device key is cut at the interface class after every open.
class WidgetVX85Settings : public SettingsPage {
    Q_OBJECT

public:
    WidgetVX85Settings(QWidget* parent, const QString& deviceId);
};
