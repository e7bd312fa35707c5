#pragma once

#include "pages/settings/SettingsPage.h"

// The settings page of the VX64PRO (Sorrel VX64Pro).
class WidgetVX64PROSettings : public SettingsPage {
    Q_OBJECT

public:
    WidgetVX64PROSettings(QWidget* parent, const QString& deviceId);

private slots:
    void on_btnSoftwareUpdate_clicked() { checkLatestApp(); }
};
