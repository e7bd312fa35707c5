#pragma once

#include "pages/settings/SettingsPage.h"

// The settings page of the VX92: five log ports in one tagged log, each output switched in turn.
class WidgetVX92Settings : public SettingsPage {
    Q_OBJECT

public:
    WidgetVX92Settings(QWidget* parent, const QString& deviceId);
};
