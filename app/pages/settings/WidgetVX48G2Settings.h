#pragma once

#include "pages/settings/SettingsPage.h"

// The settings page of the VX48G2 (Brightrun Zenith Neo), the family's reference.
class WidgetVX48G2Settings : public SettingsPage {
    Q_OBJECT

public:
    WidgetVX48G2Settings(QWidget* parent, const QString& deviceId);
};
