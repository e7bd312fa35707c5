#pragma once

#include "online/SoftwareInfoApi.h"
#include "pages/common/DevicePage.h"
#include "pages/common/FormTexts.h"
#include "pages/common/PageDevice.h"
#include "pages/settings/SettingsPageRow.h"
#include "services/DeviceCdcState.h"
#include "services/TorvDeviceType.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class TroubleshootingRecording;
class WidgetSoftwareUpgrade;

namespace Ui {
class WidgetVX48G2Settings;
}

// The settings tab of a group A capture model: language, the update panel, the firmware (or
// driver) version with its update check, the card's PCIe link, the compatibility launcher,
// help with the troubleshooting log recording, feedback and the usage-statistics consent.
// One implementation for the family; the row tells what a member does differently.
class CaptureSettingsPage : public DevicePage {
    Q_OBJECT

public:
    ~CaptureSettingsPage() override;

    const SettingsPageRow& row() const { return m_row; }

    // After a language change: the texts again, keeping what the labels show.
    void retranslate() override;
    void updateUecImprovement() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void on_btnFAQ_clicked();
    void on_btnFeedback_clicked();
    void on_cbAgreeUecImprovement_clicked(bool checked);
    void on_btnLearnMore_clicked();
    void onSoftwareLanguageChanged(int index);
    void onResultLatestFW(bool haveLatest, QStringList info);
    void notifyUpgradeTipFromWidget(bool show);
    void onUpgradeApp();
    void onStopRelink();

protected:
    CaptureSettingsPage(const SettingsPageRow& row, QWidget* parent, const QString& deviceId);

private:
    using Controller = PageDevice::Controller;

    void shapeForm();
    void placeSections(const SettingsPageRow::Geometry& geometry);
    QString text(const char* key) const;
    void initWidgets();
    void hostRecording();
    void init();
    void readVersions();
    void checkFirmwareUpdate();
    // False when the page was deleted while a dialog ran.
    bool offerFirmware(const QStringList& info);
    void hostLauncher();
    void showPCIeDetails();
    void showPCIeLink();
    void updateController();
    Controller* controller() const { return m_device.controller(); }

    const SettingsPageRow& m_row;
    std::unique_ptr<Ui::WidgetVX48G2Settings> m_ui;
    std::unique_ptr<FormTexts> m_texts;
    SoftwareInfoApi m_versionClient;
    QString m_fwVersion;
    bool m_silentFwCheck = true;
    bool m_upgradeTipShown = false;
    // The last firmware result found a newer firmware: the tab keeps its mark for it.
    bool m_firmwareMarked = false;
    WidgetSoftwareUpgrade* m_upgradeWidget = nullptr;
    TroubleshootingRecording* m_recording = nullptr;
    QString m_deviceId;
    PageDevice m_device;
};
