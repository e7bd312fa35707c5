#pragma once

#include "pages/settings/GroupBSettingsPage.h"
#include "services/DeviceCdcState.h"
#include "services/TorvDeviceType.h"

// The settings page of the VX83 (Halvard).
class WidgetVX83Settings : public GroupBSettingsPage {
    Q_OBJECT

public:
    WidgetVX83Settings(QWidget* parent, const QString& deviceId);

signals:
    void notifyDebugState(QString serial, bool enable);
    void notifyCdcState(TORV_DEVICE_TYPE type, DEVICE_CDC_STATE state);

private slots:
    void notifyUpgradeTipFromWidget(bool show) { takePanelUpgradeTip(show); }
    void onUpgradeApp() { relayUpgradeApp(); }
    void onStopRelink() { stopRelink(); }
};
