#pragma once

#include "pages/settings/GroupBSettingsPage.h"

// The settings page of the VX48Pro (Brightrun Crest).
class WidgetVX48ProSettings : public GroupBSettingsPage {
    Q_OBJECT

public:
    WidgetVX48ProSettings(QWidget* parent, const QString& deviceId);

private slots:
    void notifyUpgradeTipFromWidget(bool show) { takePanelUpgradeTip(show); }
    void onUpgradeApp() { relayUpgradeApp(); }
    void onStopRelink() { stopRelink(); }
};
