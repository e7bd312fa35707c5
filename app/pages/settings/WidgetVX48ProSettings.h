#pragma once

#include "pages/settings/SettingsPage.h"

// The settings page of the VX48Pro (Brightrun Crest).
class WidgetVX48ProSettings : public SettingsPage {
    Q_OBJECT

public:
    WidgetVX48ProSettings(QWidget* parent, const QString& deviceId);
};
