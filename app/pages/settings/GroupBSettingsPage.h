#pragma once

#include "online/SoftwareInfoApi.h"
#include "pages/common/DevicePage.h"
#include "pages/common/FormTexts.h"
#include "pages/common/PageDevice.h"
#include "pages/common/UpdateOffer.h"
#include "pages/settings/GroupBSettingsRow.h"
#include "services/DeviceCdcState.h"
#include "services/TorvDeviceType.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

struct CompatibilityLauncherRow;
class PageTimer;
class TroubleshootingRecording;
struct TroubleshootingRecordingRow;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class WidgetSoftwareUpgrade;

// The settings tab of a group B capture model: language, the update panel (or, on the
// members that check the application themselves, the application's update row), the firmware
// version with its update check, help, feedback and the usage-statistics consent. One
// implementation for the family's four forms; the row tells what a member does differently.
// The members declare the slots that only some of them have; the family runs their bodies.
class GroupBSettingsPage : public DevicePage {
    Q_OBJECT

public:
    ~GroupBSettingsPage() override;

    const GroupBSettingsRow& row() const { return m_row; }
    // The key the page opens its device with again.
    const QString& pidKey() const { return m_device.pidKey(); }

    // After a language change: the texts again, keeping what the labels show.
    void retranslate() override;
    void updateUecImprovement() override;
    // Before the page is deleted later: its timers stop and it lets go of the device.
    void releaseDevice() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void on_btnFAQ_clicked();
    void on_btnFeedback_clicked();
    void on_cbAgreeUecImprovement_clicked(bool checked);
    void on_btnLearnMore_clicked();
    void onSoftwareLanguageChanged(int index);
    void onResultLatestFW(bool haveLatest, QStringList info);

protected:
    GroupBSettingsPage(const GroupBSettingsRow& row, QWidget* parent, const QString& deviceId);

    // The bodies of the members' own slots.
    void takePanelUpgradeTip(bool show);
    void relayUpgradeApp();
    void stopRelink();
    // False when the page was deleted while the reachability probes waited.
    bool checkLatestApp();
    void takeApplicationAnswer(bool haveLatest, const QStringList& info);
    void rereadFirmwareVersion();

private:
    using Controller = PageDevice::Controller;

    void shapeForm();
    QString text(const char* key) const;
    void initConnections();
    void hostLauncher(const CompatibilityLauncherRow& row);
    void hostRecording(const TroubleshootingRecordingRow& row);
    void relayCdcState(TORV_DEVICE_TYPE type, DEVICE_CDC_STATE state);
    void relayDebugState(const QString& serial, bool enable);
    void init();
    void initApplicationUpdate();
    void readVersions();
    void showApVersion();
    void rereadOnce();
    // False when the page was deleted while the reachability probes waited.
    bool checkLatestFW();
    void takeAnswer(UpdateOffer::Item item, bool haveLatest, const QStringList& info, bool& silent, QLabel* badge);
    Controller* controller() const { return m_device.controller(); }

    template <class Widget>
    Widget* part(const char* name) const
    {
        return findChild<Widget*>(QLatin1String(name));
    }

    const GroupBSettingsRow& m_row;
    std::unique_ptr<FormTexts> m_texts;
    SoftwareInfoApi m_softwareInfoApi;
    QString m_apVersion;
    bool m_silentAppCheck = true;
    bool m_silentFwCheck = true;
    bool m_hasUpgradeTip = false;
    WidgetSoftwareUpgrade* m_softwareUpgrade = nullptr;
    PageTimer* m_fwVersionTimer = nullptr;
    TroubleshootingRecording* m_recording = nullptr;
    QString m_deviceId;
    PageDevice m_device;
    // The form's controls the page drives; those a form lacks stay null.
    QComboBox* m_language = nullptr;
    QCheckBox* m_consent = nullptr;
    QLabel* m_fwVersion = nullptr;
    QLabel* m_fwBadge = nullptr;
    QLabel* m_appBadge = nullptr;
    QLabel* m_appVersion = nullptr;
    QPushButton* m_learnMore = nullptr;
    QWidget* m_report = nullptr;
};
