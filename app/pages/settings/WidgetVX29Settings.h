#pragma once

#include "pages/settings/GroupBSettingsPage.h"

// The settings page of the VX29 (VX29 Quenby).
class WidgetVX29Settings : public GroupBSettingsPage {
    Q_OBJECT

public:
    WidgetVX29Settings(QWidget* parent, const QString& deviceId);

private slots:
    void notifyUpgradeTipFromWidget(bool show) { takePanelUpgradeTip(show); }
    void onUpgradeApp() { relayUpgradeApp(); }
};
