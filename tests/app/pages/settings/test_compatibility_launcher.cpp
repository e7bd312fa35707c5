#include "ModelSets.h"
#include "AppBench.h"
#include "BenchStates.h"
#include "DialogParts.h"
#include "HdmiDialogFixture.h"
#include "LongWait.h"
#include "ManualProgramTime.h"
#include "SettingsFolder.h"
#include "ShellTestSupport.h"

#include "pages/common/PageDevice.h"
#include "pages/hdmi-dialogs/HdmiCompatibilityDialog.h"
#include "pages/hdmi-dialogs/HdmiDialogRow.h"
#include "pages/settings/CompatibilityLauncher.h"
#include "pages/settings/SettingsPageRow.h"
#include "services/TorvModelTable.h"
#include "services/UtilityToolSdkManager.h"
#include "shell/LanguageCatalogues.h"
#include "widgets/DlgTipMessageBox.h"

#include "sim/Bench.h"
#include "sim/BenchHost.h"

#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace DialogParts;
using namespace HdmiDialogFixture;

namespace {

// One group B model whose settings page has the compatibility row, on its bench device.
struct Member {
    const char* model;
    TORV_DEVICE_TYPE type;
    const char* serial;
    const char* dialogClass;
    bool announces;       // its dialog says when it writes, and a write brings the device back
    bool cutsKey;         // the key keeps the matched path up to its interface class
    bool reopensAlways;   // the controller is taken once more after every run
};

const Member kMembers[] = {
    {"VX48Pro", TORV_DEVICE_VX48Pro, "LC48P1", "DlgVX48ProHdmi", true, false, true},
    {"VX62G2", TORV_DEVICE_VX62G2, "LC62G1", "DlgVX62G2Hdmi", true, false, false},
    {"VX83V2", TORV_DEVICE_VX83V2, "LC832A", "DlgVX83V2Hdmi", true, true, false},
    {"VX83", TORV_DEVICE_VX83, "LC83A1", "DlgVX83Hdmi", true, true, false},
    {"NQ24G2", TORV_DEVICE_NQ24G2, "LCN24A", "DlgNQ24G2Hdmi", true, true, false},
    {"VX48", TORV_DEVICE_VX48, "LC48A1", "DlgVX48Hdmi", true, false, false},
    {"VX46G2", TORV_DEVICE_VX46G2, "LC46A1", "DlgVX46G2Hdmi", false, false, false},
    {"VX29", TORV_DEVICE_VX29, "LC29A1", "DlgVX29Hdmi", false, true, false},
};

const Member& member(const QString& dialogClass)
{
    return rowOf(kMembers, dialogClass);
}

// A settings page as far as the launcher needs one: the device it shows, the firmware it read,
// and the two signals it relays to the main window.
class LauncherPage : public QWidget {
    Q_OBJECT

public:
    LauncherPage(const Member& shown, const QString& deviceId, QString firmware)
        : m_deviceId(deviceId)
        , m_firmware(std::move(firmware))
        , m_device(ModelSets::modelOf(shown.type).identity.controllerKey, deviceId, {}, PageDevice::Store::Capture,
                   ModelSets::settingsPageRowOf(shown.type).keyAfterOpen)
    {
        CompatibilityLauncherHost host;
        host.page = this;
        host.deviceId = m_deviceId;
        host.type = shown.type;
        host.device = &m_device;
        host.firmwareVersion = [this] { return m_firmware; };
        launcher = new CompatibilityLauncher(*ModelSets::settingsPageRowOf(shown.type).launcher, host, this);
        connect(launcher, &CompatibilityLauncher::dialogWriting, this, &LauncherPage::onStopRelink);
        connect(launcher, &CompatibilityLauncher::notifyCdcState, this, &LauncherPage::notifyCdcState);
    }

    PageDevice& device() { return m_device; }
    const QString& deviceId() const { return m_deviceId; }
    // The dialogs of the class the page has made so far; they stay its hidden children.
    int dialogsOf(const char* dialogClass) const
    {
        int found = 0;
        for (const QDialog* dialog : findChildren<QDialog*>()) {
            if (QLatin1String(dialog->metaObject()->className()) == QLatin1String(dialogClass))
                ++found;
        }
        return found;
    }

    CompatibilityLauncher* launcher = nullptr;

signals:
    void notifyDebugState(QString serial, bool enable);
    void notifyCdcState(TORV_DEVICE_TYPE type, DEVICE_CDC_STATE state);

public slots:
    void onStopRelink() { emit notifyDebugState(m_deviceId, false); }

private:
    QString m_deviceId;
    QString m_firmware;
    PageDevice m_device;
};

// Once the model's dialog runs modally, act does what the user does in it. The class of the
// dialog that ran goes into ran; a dialog of another class is closed untouched.
void duringDialog(const char* dialogClass, QString& ran, std::function<void(QDialog&)> act)
{
    whenNextModalRuns<QDialog>([dialogClass, &ran, act](QDialog& dialog) {
        ran = QLatin1String(dialog.metaObject()->className());
        if (ran == QLatin1String(dialogClass))
            act(dialog);
        else
            dialog.reject();
    });
}

// The user picks another screen size and applies it.
void applyScreenSize(QDialog& dialog)
{
    auto* sizes = part<QComboBox>(dialog, "cbMonitorSize");
    sizes->setCurrentIndex(sizes->findText(QStringLiteral("32 inch")));
    part<QPushButton>(dialog, "btnEDIDApply")->click();
}

void closeDialog(QDialog& dialog)
{
    part<QPushButton>(dialog, "btnClose")->click();
}

}  // namespace

class TestCompatibilityLauncher : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        startInEnglish(m_folder, m_catalogues);
        QVERIFY(UtilityToolSdkManager::instance()->initSdk());
        QTRY_VERIFY_WITH_TIMEOUT(everyDeviceListed(), kLongWaitMs);
        m_states.keep(m_bench.bench());
    }

    void init()
    {
        m_states.restore(m_bench.bench());
        m_bench.bench().host().setRunningApps({});
    }

    void cleanup() { m_page.reset(); }

    // The pages with the compatibility row are the eight; the other five have none.
    void theEightModelsHaveARow()
    {
        for (const Member& shown : kMembers)
            QVERIFY2(ModelSets::settingsPageRowOf(shown.type).hasCompatibility(), shown.model);
        for (TORV_DEVICE_TYPE without : {TORV_DEVICE_VX64PRO, TORV_DEVICE_VX64, TORV_DEVICE_VX62, TORV_DEVICE_NQ24,
                                         TORV_DEVICE_VX27})
            QVERIFY(!ModelSets::settingsPageRowOf(without).hasCompatibility());
    }

    // A running capture application holds the device: the user is asked to close it, and no
    // dialog opens, nor is the controller taken again. On the VX29 this comes before the
    // firmware guard, so old firmware shows only this box.
    void aRunningApplicationIsNamedInstead_data()
    {
        QTest::addColumn<QString>("dialogClass");
        QTest::addColumn<QStringList>("running");
        QTest::addColumn<QString>("named");  // empty: the dialog opens
        for (const Member& shown : kMembers) {
            const QString dialog = QLatin1String(shown.dialogClass);
            QTest::addRow("%s both", shown.model) << dialog << QStringList{"Flowdesk", "Capvault 4"} << "Capvault 4";
            QTest::addRow("%s Flowdesk", shown.model) << dialog << QStringList{"Flowdesk"} << "Flowdesk";
        }
        QTest::addRow("VX48Pro Capvault 4") << "DlgVX48ProHdmi" << QStringList{"Capvault 4"} << "Capvault 4";
        // The names count with their case.
        QTest::addRow("VX48Pro other case") << "DlgVX48ProHdmi" << QStringList{"capvault 4", "FLOWDESK"} << QString();
        QTest::addRow("VX83 other programs") << "DlgVX83Hdmi" << QStringList{"Notepad", "Capvault"} << QString();
    }

    void aRunningApplicationIsNamedInstead()
    {
        QFETCH(QString, dialogClass);
        QFETCH(QStringList, running);
        QFETCH(QString, named);
        std::vector<std::string> names;
        for (const QString& name : running)
            names.push_back(name.toStdString());
        m_bench.bench().host().setRunningApps(names);
        const Member& shown = member(dialogClass);
        LauncherPage& page = openPage(shown, QStringLiteral("1.0.0.10"));
        QSignalSpy states(&page, &LauncherPage::notifyCdcState);
        QString ran;
        if (named.isEmpty())
            duringDialog(shown.dialogClass, ran, [this, &shown](QDialog& dialog) { closeAfterSetup(shown, dialog); });
        else
            whenModalOpens<DlgTipMessageBox>(QStringLiteral("Please close %1 and try again.").arg(named),
                                             QStringLiteral("btnOk"));
        page.launcher->openVideoSourceSetting();
        QCOMPARE(page.dialogsOf(shown.dialogClass), named.isEmpty() ? 1 : 0);
        QCOMPARE(states.count(), 0);
        if (!named.isEmpty())
            QVERIFY(!page.device().controller());
    }

    // The VX29's dialog needs firmware above 1.0.0.10 (three-part versions count as numbers of
    // their own, so 1.0.11 is older); an unreadable text counts as 0. The others take any.
    void theVX29NeedsFirmwareAbove10010_data()
    {
        QTest::addColumn<QString>("dialogClass");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("opens");
        const QString vx29 = QStringLiteral("DlgVX29Hdmi");
        QTest::newRow("1.0.0.10") << vx29 << "1.0.0.10" << false;
        QTest::newRow("1.0.0.11") << vx29 << "1.0.0.11" << true;
        QTest::newRow("1.0.1.16") << vx29 << "1.0.1.16" << true;
        QTest::newRow("1.0.11") << vx29 << "1.0.11" << false;
        QTest::newRow("99.99.99") << vx29 << "99.99.99" << false;
        QTest::newRow("100.0.10") << vx29 << "100.0.10" << false;
        QTest::newRow("100.0.11") << vx29 << "100.0.11" << true;
        QTest::newRow("two parts") << vx29 << "2.0" << false;
        QTest::newRow("empty") << vx29 << "" << false;
        QTest::newRow("not a version") << vx29 << "unknown" << false;
        QTest::newRow("VX46G2 1.0.0.10") << "DlgVX46G2Hdmi" << "1.0.0.10" << true;
        QTest::newRow("VX46G2 empty") << "DlgVX46G2Hdmi" << "" << true;
        QTest::newRow("VX83 empty") << "DlgVX83Hdmi" << "" << true;
    }

    void theVX29NeedsFirmwareAbove10010()
    {
        QFETCH(QString, dialogClass);
        QFETCH(QString, firmware);
        QFETCH(bool, opens);
        const Member& shown = member(dialogClass);
        LauncherPage& page = openPage(shown, firmware);
        QString ran;
        if (opens)
            duringDialog(shown.dialogClass, ran, [this, &shown](QDialog& dialog) { closeAfterSetup(shown, dialog); });
        else
            whenModalOpens<DlgTipMessageBox>(QStringLiteral("Please update the firmware to the latest version."),
                                             QStringLiteral("btnOk"));
        page.launcher->openVideoSourceSetting();
        QCOMPARE(page.dialogsOf(shown.dialogClass), opens ? 1 : 0);
        QCOMPARE(ran, opens ? dialogClass : QString());
    }

    void aClosedDialogChangesNothing_data() { addDialogRows(kMembers, [](const Member&) { return true; }); }

    // Closed without a change: the window hears nothing; only the VX48Pro takes its controller
    // again, as after every run, keeping the whole matched path.
    void aClosedDialogChangesNothing()
    {
        QFETCH(QString, dialogClass);
        const Member& shown = member(dialogClass);
        LauncherPage& page = openPage(shown, QStringLiteral("1.0.0.11"));
        QSignalSpy debugStates(&page, &LauncherPage::notifyDebugState);
        QSignalSpy states(&page, &LauncherPage::notifyCdcState);
        QString ran;
        duringDialog(shown.dialogClass, ran, [this, &shown](QDialog& dialog) { closeAfterSetup(shown, dialog); });
        page.launcher->openVideoSourceSetting();
        QCOMPARE(ran, dialogClass);
        QCOMPARE(debugStates.count(), 0);
        QCOMPARE(states.count(), 0);
        QCOMPARE(page.device().controller() != nullptr, shown.reopensAlways);
        if (shown.reopensAlways)
            QVERIFY(page.device().pidKey().contains(QStringLiteral("#{")));
    }

    void aWrittenChangeBringsTheDeviceBack_data()
    {
        addDialogRows(kMembers, [](const Member& shown) { return shown.announces; });
    }

    // An applied EDID change: the dialog's start of the write reaches the window as the page's
    // notifyDebugState(id, false); when the dialog ends with 1 the page has a fresh controller
    // (its key cut or whole as the model keeps it), then tells the window the device is back.
    // The VX48Pro takes its controller once more after that.
    void aWrittenChangeBringsTheDeviceBack()
    {
        QFETCH(QString, dialogClass);
        const Member& shown = member(dialogClass);
        LauncherPage& page = openPage(shown, QStringLiteral("1.0.0.11"));
        QStringList heard;
        connect(&page, &LauncherPage::notifyDebugState, this, [&](const QString& serial, bool enable) {
            heard << QStringLiteral("debug %1 %2").arg(serial, enable ? QStringLiteral("on") : QStringLiteral("off"));
        });
        connect(&page, &LauncherPage::notifyCdcState, this, [&](TORV_DEVICE_TYPE type, DEVICE_CDC_STATE state) {
            const bool opened = page.device().controller() != nullptr;
            heard << QStringLiteral("cdc %1 %2 %3").arg(int(type)).arg(int(state)).arg(opened ? QStringLiteral("opened") : QStringLiteral("none"));
            QCOMPARE(page.device().pidKey().contains(QStringLiteral("#{")), !shown.cutsKey);
            page.device().forget();
        });
        QString ran;
        QList<int> ended;
        duringDialog(shown.dialogClass, ran, [this, &shown, &ended](QDialog& dialog) {
            connect(&dialog, &QDialog::finished, this, [&ended](int result) { ended << result; });
            advanceSetup(shown);
            applyScreenSize(dialog);
            m_time.advance(10000);
        });
        page.launcher->openVideoSourceSetting();
        QCOMPARE(ran, dialogClass);
        QCOMPARE(ended, QList<int>{1});
        QCOMPARE(heard, (QStringList{QStringLiteral("debug %1 off").arg(page.deviceId()),
                                     QStringLiteral("cdc %1 3 opened").arg(int(shown.type))}));
        QCOMPARE(page.device().controller() != nullptr, shown.reopensAlways);
    }

    void theModeDialogsNeverBringTheDeviceBack_data()
    {
        addDialogRows(kMembers, [](const Member& shown) { return !shown.announces; });
    }

    // The VX46G2 and VX29 dialogs raise no announcement and end only with 0: whatever the user
    // picks or applies, the page takes no controller and the window hears nothing.
    void theModeDialogsNeverBringTheDeviceBack()
    {
        QFETCH(QString, dialogClass);
        const Member& shown = member(dialogClass);
        LauncherPage& page = openPage(shown, QStringLiteral("1.0.1.16"));
        QSignalSpy debugStates(&page, &LauncherPage::notifyDebugState);
        QSignalSpy states(&page, &LauncherPage::notifyCdcState);
        QString ran;
        QPointer<QDialog> shownDialog;
        int announcements = 0;
        duringDialog(shown.dialogClass, ran, [this, &shown, &shownDialog, &announcements](QDialog& dialog) {
            shownDialog = &dialog;
            auto* family = qobject_cast<HdmiCompatibilityDialog*>(&dialog);
            QVERIFY(family);
            connect(family, &HdmiCompatibilityDialog::notifyDebugState, this, [&announcements] { ++announcements; });
            advanceSetup(shown);
            for (const char* mode : {"rbLocal", "rbCopy", "rbMerge"}) {
                if (has<QRadioButton>(dialog, mode))
                    part<QRadioButton>(dialog, mode)->click();
                m_time.advance(10000);
            }
            if (has<QPushButton>(dialog, "btnEDIDApply")) {
                applyScreenSize(dialog);
                m_time.advance(10000);
            }
            closeDialog(dialog);
        });
        page.launcher->openVideoSourceSetting();
        QCOMPARE(ran, dialogClass);
        QVERIFY(shownDialog);
        QCOMPARE(announcements, 0);
        QCOMPARE(debugStates.count(), 0);
        QCOMPARE(states.count(), 0);
        QVERIFY(!page.device().controller());
    }

private:
    bool everyDeviceListed() const
    {
        for (const Member& shown : kMembers) {
            if (AppBench::deviceIdOf(m_bench.bench(), shown.serial, shown.type).isEmpty())
                return false;
        }
        return true;
    }

    // A fresh page for the member's device, which has taken no controller yet.
    LauncherPage& openPage(const Member& shown, const QString& firmware)
    {
        const QString id = listedDeviceId(m_bench.bench(), shown.serial, shown.type);
        m_page = std::make_unique<LauncherPage>(shown, id, firmware);
        return *m_page;
    }

    // The dialog reads its device a moment after it is made.
    void advanceSetup(const Member& shown)
    {
        const int setupMs = ModelSets::hdmiDialogRowOf(shown.type).deferredSetupMs;
        if (setupMs > 0)
            m_time.advance(setupMs);
    }

    void closeAfterSetup(const Member& shown, QDialog& dialog)
    {
        advanceSetup(shown);
        closeDialog(dialog);
    }

    SettingsFolder m_folder;
    LanguageCatalogues m_catalogues;
    AppBench m_bench{{{"VX48Pro", "LC48P1"}, {"VX62G2", "LC62G1"}, {"VX83V2", "LC832A"}, {"VX83", "LC83A1"},
                      {"NQ24G2", "LCN24A"}, {"VX48", "LC48A1"}, {"VX46G2", "LC46A1"}, {"VX29", "LC29A1"}},
                     AppBench::Time::Virtual};
    ManualProgramTime m_time;
    BenchStates m_states;
    std::unique_ptr<LauncherPage> m_page;
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestCompatibilityLauncher)
#include "test_compatibility_launcher.moc"
