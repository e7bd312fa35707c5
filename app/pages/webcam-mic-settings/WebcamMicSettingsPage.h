#pragma once

#include "kytsdk/KytKYTDeviceController.h"
#include "online/SoftwareInfoApi.h"
#include "pages/common/DevicePage.h"
#include "pages/common/FormTexts.h"
#include "pages/webcam-mic-settings/WebcamMicSettingsRow.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class QLabel;
class WidgetSoftwareUpgrade;

namespace Ui {
class WidgetKM87Settings;
}

// The settings page of a webcam or USB microphone: language, usage-statistics consent, help
// and feedback, the update panel, the device's firmware version and, where the row names a
// query, the firmware update check. One implementation for the family; the row tells what a
// member does differently.
class WebcamMicSettingsPage : public DevicePage {
    Q_OBJECT

public:
    ~WebcamMicSettingsPage() override;

    const WebcamMicSettingsRow& row() const { return m_row; }

    // After a language change: the texts again, keeping the version shown.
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

protected:
    WebcamMicSettingsPage(const WebcamMicSettingsRow& row, QWidget* parent, const QString& deviceId);

private:
    using Controller = KYTSDK::Device::Controller::KytKYTDeviceController;

    void shapeForm();
    QString text(const char* key) const;
    void initSoftwareUpgrade();
    void initSettings();
    void showFirmwareVersion();
    QString readFirmwareVersion() const;
    // False when the page was deleted while the reachability probes waited.
    bool checkFirmwareUpdate();
    // False when the page was deleted while a dialog ran.
    bool offerFirmware(const QStringList& info);

    const WebcamMicSettingsRow& m_row;
    std::unique_ptr<Ui::WidgetKM87Settings> m_ui;
    std::unique_ptr<FormTexts> m_texts;
    SoftwareInfoApi m_softwareInfoApi;
    QString m_fwVersion;
    bool m_firstCheck = true;
    bool m_upgradeTip = false;
    WidgetSoftwareUpgrade* m_softwareUpgrade = nullptr;
    Controller* m_controller = nullptr;
    QString m_deviceId;
    QLabel* m_updateBadge = nullptr;  // null in the form without firmware update
};
