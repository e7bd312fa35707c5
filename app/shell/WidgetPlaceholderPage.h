#pragma once

#include "services/DeviceCdcState.h"
#include "services/TorvDeviceType.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace Ui {
class WidgetPlaceholderPage;
}

// Stands in for a page that this build does not have yet: shows the page's class name and
// a note. It carries the signals and operations that the page host and the device list
// wire by name on the pages they build, so that wiring works before the real page exists.
class WidgetPlaceholderPage : public QWidget {
    Q_OBJECT

public:
    WidgetPlaceholderPage(QWidget* parent, const QString& pageName);
    ~WidgetPlaceholderPage() override;

    QString pageName() const { return m_pageName; }
    // The operations called on it, in order: the wiring can be watched before the real page.
    QStringList calledOperations() const { return m_calledOperations; }

public slots:
    void retranslate();
    void stopStateTimer();
    void onCdcState(DEVICE_CDC_STATE state);
    void updateUecImprovement();

signals:
    void notifyUpgradeApp();
    void notifyUpgradeTip(bool show);
    void notifyTranslateUpdate();
    void notifyDebugState(QString serial, bool enable);
    void notifyCdcState(TORV_DEVICE_TYPE type, DEVICE_CDC_STATE state);
    void notifyExitApp();
    void notifyChangedUsbSpeed();
    void notifyMultiChannelChanged();
    void notifyHdcpChanged();
    void notifyLinkModeChanged();

private:
    std::unique_ptr<Ui::WidgetPlaceholderPage> m_ui;
    QString m_pageName;
    QStringList m_calledOperations;
};
