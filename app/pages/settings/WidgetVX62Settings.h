#pragma once

#include "pages/settings/GroupBSettingsPage.h"

// The settings page of the VX62 (Brightrun Pocket).
class WidgetVX62Settings : public GroupBSettingsPage {
    Q_OBJECT

public:
    WidgetVX62Settings(QWidget* parent, const QString& deviceId);

private slots:
    void notifyUpgradeTipFromWidget(bool show) { takePanelUpgradeTip(show); }
    void onUpgradeApp() { relayUpgradeApp(); }
};
