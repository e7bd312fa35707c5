#pragma once

#include "online/SoftwareInfoApi.h"
#include "pages/common/DevicePage.h"
#include "pages/common/FormLookup.h"
#include "services/FormTexts.h"
#include "pages/common/PageDevice.h"
#include "pages/common/UpdateOffer.h"
#include "pages/settings/SettingsPageRow.h"

#include <QString>
#include <QStringList>

#include <memory>

class ApplicationUpdate;
class PageTimer;
class PcieLinkSection;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class TroubleshootingRecording;
class WidgetSoftwareUpgrade;

// The settings tab of every model: language, the update panel (or the application's own update
// row), the firmware version with its update check, help, feedback and the usage-statistics
// consent; and where the member's row names them, the compatibility launcher, the
// troubleshooting recording, the PCIe link section and the version's re-read. One
// implementation for every member; the row tells what a member does differently. The slots of
// the members' own lists are declared here once, so each member answers them by name.
class SettingsPage : public DevicePage {
    Q_OBJECT

public:
    ~SettingsPage() override;

    const SettingsPageRow& row() const { return m_row; }
    // The key the page opens its device with again.
    const QString& pidKey() const { return m_device.pidKey(); }

    // After a language change: the texts again, keeping what the labels show.
    void retranslate() override;
    void updateUecImprovement() override;
    // Before the page is deleted later: its timers, its recording and its update queries stop
    // and it lets go of the device.
    void releaseDevice() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void on_btnFAQ_clicked();
    void on_btnFeedback_clicked();
    void on_cbAgreeUecImprovement_clicked(bool checked);
    void on_btnLearnMore_clicked();
    void onSoftwareLanguageChanged(int index);
    void onResultLatestFW(bool haveLatest, QStringList info);

    // The update panel's mark and its request to update the application, relayed.
    void notifyUpgradeTipFromWidget(bool show);
    void onUpgradeApp();
    // A compatibility write is about to start: the troubleshooting window ends.
    void onStopRelink();
    void onResultLatestApp(bool haveLatest, const QStringList& info);
    void onUpdateFwVersion();

protected:
    SettingsPage(const SettingsPageRow& row, QWidget* parent, const QString& deviceId);

    // The body of the application update's button, which only the members with that row
    // declare: a slot of that name here would be connected by name on every form with the
    // button and missed on every other. False when the page was deleted while the
    // reachability probes waited.
    bool checkLatestApp();

private:
    using Controller = PageDevice::Controller;

    // An answer of the software service of one kind: the first opens no dialog.
    struct Answers {
        bool silent = true;
        QLabel* badge = nullptr;
    };

    void shapeForm();
    void placeSections(const SettingsPageRow::Geometry& geometry);
    QString text(const char* key) const;
    void buildParts();
    void hostPanel();
    void hostLauncher();
    void hostRecording();
    void init();
    void readVersions();
    void startReread();
    void queueUpdateChecks();
    void runUpdateChecks();
    // Who asks: a check the user asked for says why it offers nothing.
    enum class Asker { Page, User };
    // False when the page was deleted while the reachability probes waited.
    bool checkLatestFW(Asker asker = Asker::Page);
    void endCheckWithoutVersion(Asker asker);
    // A check that ended for want of a version runs once the version is read.
    void checkAwaitedVersion();
    // The firmware version as the query sends it.
    QString queriedFirmwareVersion() const;
    bool firmwareVersionKnown() const;
    void takeAnswer(UpdateOffer::Item item, bool haveLatest, const QStringList& info, Answers& answers);
    // The tab's mark after a source (firmware, application) found an update or none.
    void showUpdateMark(bool found);
    void relayCdcState(TORV_DEVICE_TYPE type, DEVICE_CDC_STATE state);
    void relayDebugState(const QString& serial, bool enable);
    Controller* controller() const { return m_device.controller(); }

    template <class Widget>
    Widget* require(const char* name) const
    {
        return FormLookup::require<Widget>(*this, name);
    }

    const SettingsPageRow& m_row;
    std::unique_ptr<FormTexts> m_texts;
    // A child of the page: the queries under way are the page's.
    SoftwareInfoApi m_softwareInfoApi{this};
    // The firmware (or driver, or USB release) version as read.
    QString m_version;
    Answers m_firmwareAnswers;
    Answers m_applicationAnswers;
    // What the last answer of each source found: the tab's mark is on while either has an
    // update (the application's from the update panel or the page's own row).
    bool m_firmwareUpdate = false;
    bool m_applicationUpdate = false;
    // The last firmware check ended for want of a readable version.
    bool m_checkAwaitsVersion = false;
    QString m_deviceId;
    PageDevice m_device;
    WidgetSoftwareUpgrade* m_panel = nullptr;
    TroubleshootingRecording* m_recording = nullptr;
    PageTimer* m_rereadTimer = nullptr;
    std::unique_ptr<PcieLinkSection> m_pcie;
    std::unique_ptr<ApplicationUpdate> m_application;
    // The form's controls the page drives; those a form lacks stay null.
    QComboBox* m_language = nullptr;
    QCheckBox* m_consent = nullptr;
    QLabel* m_versionLabel = nullptr;
    QPushButton* m_firmwareButton = nullptr;
    QPushButton* m_learnMore = nullptr;
    QWidget* m_report = nullptr;
};
