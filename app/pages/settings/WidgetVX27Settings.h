#pragma once

#include "pages/settings/GroupBSettingsPage.h"

// The settings page of the VX27 (Brightrun Travel).
class WidgetVX27Settings : public GroupBSettingsPage {
    Q_OBJECT

public:
    WidgetVX27Settings(QWidget* parent, const QString& deviceId);

private slots:
    void notifyUpgradeTipFromWidget(bool show) { takePanelUpgradeTip(show); }
    void onUpgradeApp() { relayUpgradeApp(); }
};
