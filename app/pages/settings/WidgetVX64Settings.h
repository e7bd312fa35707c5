#pragma once

#include "pages/settings/SettingsPage.h"

// The settings page of the VX64 (Kelpa VX64).
class WidgetVX64Settings : public SettingsPage {
    Q_OBJECT

public:
    WidgetVX64Settings(QWidget* parent, const QString& deviceId);

private slots:
    void on_btnSoftwareUpdate_clicked() { checkLatestApp(); }
};
