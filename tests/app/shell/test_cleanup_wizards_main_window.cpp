#include "ModelSets.h"
#include "AppBench.h"
#include "LongWait.h"
#include "ManualProgramTime.h"
#include "SettingsFolder.h"
#include "ShellTestSupport.h"

#include "platform/sim/SimStaleDeviceCleanup.h"
#include "services/CommonSettingManager.h"
#include "services/Region.h"
#include "services/TorvModelTable.h"
#include "services/UtilityToolSdkManager.h"
#include "shell/DeviceCleanupWizard.h"
#include "shell/DlgDeviceDeleteTutorial.h"
#include "shell/DlgDeviceRename.h"
#include "shell/DlgDeviceRenameTutorial.h"
#include "shell/DlgNoDeviceMessageBox.h"
#include "shell/MainWindow.h"
#include "shell/WidgetDeviceList.h"
#include "shell/WidgetDeviceListCell.h"

#include "sim/Bench.h"
#include "sim/ProcessBench.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

namespace {

// The chip command that stores the name suffix in the device's customer block.
const char* const kSuffixWrite = "chip.AT_Flash_Set_CustomerProprietary";

WidgetDeviceList* deviceList(const MainWindow& window)
{
    return window.findChild<WidgetDeviceList*>();
}

// The cell of the shown device: the only one whose buttons are enabled.
WidgetDeviceListCell* shownCell(const MainWindow& window)
{
    for (WidgetDeviceListCell* cell : deviceList(window)->findChildren<WidgetDeviceListCell*>()) {
        if (cell->findChild<QPushButton*>("btnEditDeviceName")->isEnabled())
            return cell;
    }
    return nullptr;
}

int suffixWrites(const char* serial)
{
    int writes = 0;
    for (const Sim::CallRecord& record : Sim::processBench()->callLog().records())
        writes += record.serial == serial && record.callKind == kSuffixWrite;
    return writes;
}

// How many connections a signal of the list has: receivers() is open to subclasses only.
class ListReceivers : public WidgetDeviceList {
public:
    static int of(const WidgetDeviceList& list, const char* signal)
    {
        return (list.*(&ListReceivers::receivers))(signal);
    }
};

void renameThroughTheCell(const MainWindow& window, const QString& suffix)
{
    const auto typeSuffix = [suffix](DlgDeviceRename& box) {
        box.findChild<QLineEdit*>("edDeviceName")->setText(suffix);
    };
    whenModalOpens<DlgDeviceRename>(QStringLiteral("Edit Name"), QStringLiteral("btnOk"), typeSuffix);
    shownCell(window)->findChild<QPushButton*>("btnEditDeviceName")->click();
}

}  // namespace

// The wizards as the main window and the device list open them, on a bench VX85 and VX83V2,
// for a user in the "cn" region (the only one whose cells show their buttons).
class TestCleanupWizardsMainWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dataFolder.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataFolder.path()));
        // Not a first run, which would take the region's language; the first-run notices are
        // modal and not what these cases are about.
        CommonSettingManager::instance()->setFirstExecuteProgram(false);
        CommonSettingManager::instance()->setEndofServiceNotice(false);
        CommonSettingManager::instance()->setSoftwareLanguage(0);
        setRegionNameOverride(QStringLiteral("cn"));
        keepNetworkOnLoopback();
        StaleDeviceCleanup::install(&m_cleanup);
    }

    void cleanupTestCase()
    {
        StaleDeviceCleanup::install(nullptr);
        setRegionNameOverride(std::nullopt);
    }

    // Both devices listed, also after a case that unplugged them; the window stopped the SDK
    // when it went, and the lists follow the bench while it runs.
    void init()
    {
        QVERIFY(UtilityToolSdkManager::instance()->initSdk());
        if (!m_bench.bench().device("VX8500B4"))
            m_bench.plug("VX85", "VX8500B4");
        if (!m_bench.bench().device("VX83V200B5"))
            m_bench.plug("VX83V2", "VX83V200B5");
        QTRY_COMPARE_WITH_TIMEOUT(AppBench::deviceMap().size(), 2, kLongWaitMs);
    }

    void cleanup() { Sim::processBench()->faults().clear(); }

    void cellsOpenTheirWizards_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QByteArray>("serial");
        QTest::addColumn<QString>("pid");
        QTest::newRow("VX85") << int(TORV_DEVICE_VX85) << QByteArray("VX8500B4") << "PID_b102";
        QTest::newRow("VX83V2") << int(TORV_DEVICE_VX83V2) << QByteArray("VX83V200B5") << "PID_b109";
    }

    // A rename that the device takes opens the rename wizard, one it refuses opens nothing; the
    // uninstall button opens the clean-up wizard. Each is made once, with one connection.
    void cellsOpenTheirWizards()
    {
        QFETCH(int, model);
        QFETCH(QByteArray, serial);
        QFETCH(QString, pid);
        ManualProgramTime timers;
        MainWindow window;
        window.show();
        showDevice(window, timers, TORV_DEVICE_TYPE(model));
        QVERIFY(shownCell(window));

        Sim::processBench()->faults().failAlways(serial.toStdString(), kSuffixWrite, {});
        renameThroughTheCell(window, QStringLiteral("AB"));
        QVERIFY(!window.findChild<DlgDeviceRenameTutorial*>());
        Sim::processBench()->faults().clear();

        const int writesBefore = suffixWrites(serial.constData());
        {
            QSignalSpy renamed(deviceList(window), &WidgetDeviceList::notifyRenameDevice);
            renameThroughTheCell(window, QStringLiteral("AB"));
            QCOMPARE(suffixWrites(serial.constData()), writesBefore + 1);
            QCOMPARE(renamed.size(), 1);
            QCOMPARE(renamed.at(0).at(0).toString(), pid);
        }
        auto* rename = window.findChild<DlgDeviceRenameTutorial*>();
        QVERIFY(rename && rename->isVisible());
        QVERIFY(!rename->isModal());
        QCOMPARE(rename->parentWidget(), &window);

        shownCell(window)->findChild<QPushButton*>("btndDeleteDevice")->click();
        auto* cleanupWizard = window.findChild<DlgDeviceDeleteTutorial*>();
        QVERIFY(cleanupWizard && cleanupWizard->isVisible());
        QVERIFY(!cleanupWizard->isModal());

        // The model built again: one connection of each signal, one wizard of each.
        showDevice(window, timers, TORV_DEVICE_TYPE(model));
        QCOMPARE(ListReceivers::of(*deviceList(window), SIGNAL(notifyRenameDevice(QString))), 1);
        QCOMPARE(ListReceivers::of(*deviceList(window), SIGNAL(notifyDeleteDevice(QString))), 1);
        rename->findChild<QPushButton*>("btnOk")->click();
        cleanupWizard->findChild<QPushButton*>("btnOk")->click();
        QVERIFY(rename->isHidden() && cleanupWizard->isHidden());
        QSignalSpy deleted(deviceList(window), &WidgetDeviceList::notifyDeleteDevice);
        shownCell(window)->findChild<QPushButton*>("btndDeleteDevice")->click();
        QCOMPARE(deleted.size(), 1);
        QCOMPARE(deleted.at(0).at(0).toString(), pid);
        QCOMPARE(window.findChildren<DlgDeviceDeleteTutorial*>().size(), 1);
        QVERIFY(cleanupWizard->isVisible());
        renameThroughTheCell(window, QStringLiteral("CD"));
        QCOMPARE(window.findChildren<DlgDeviceRenameTutorial*>().size(), 1);
        QVERIFY(rename->isVisible());
    }

    // Every way of closing a wizard counts.
    void theNoDevicePromptWaitsForTheWizard_data()
    {
        QTest::addColumn<bool>("rename");  // else the clean-up wizard
        QTest::addColumn<int>("closing");
        for (bool rename : {true, false}) {
            const char* wizard = rename ? "rename" : "clean-up";
            QTest::addRow("%s wizard, Close", wizard) << rename << int(Closing::CloseButton);
            QTest::addRow("%s wizard, Escape", wizard) << rename << int(Closing::Escape);
            QTest::addRow("%s wizard, the system's close", wizard) << rename << int(Closing::System);
        }
    }

    // Unplugging while a wizard is on screen brings no prompt; closing it with no device left
    // does.
    void theNoDevicePromptWaitsForTheWizard()
    {
        QFETCH(bool, rename);
        QFETCH(int, closing);
        ManualProgramTime timers;
        MainWindow window;
        window.show();
        showDevice(window, timers, TORV_DEVICE_VX85);
        DeviceCleanupWizard* wizard = nullptr;
        if (rename) {
            renameThroughTheCell(window, QStringLiteral("AB"));
            wizard = window.findChild<DlgDeviceRenameTutorial*>();
        } else {
            shownCell(window)->findChild<QPushButton*>("btndDeleteDevice")->click();
            wizard = window.findChild<DlgDeviceDeleteTutorial*>();
        }
        QVERIFY(wizard && wizard->isVisible());

        AppBench::HotplugProbe probe;
        m_bench.unplug("VX8500B4");
        m_bench.unplug("VX83V200B5");
        QVERIFY(probe.waitForEvents(4));  // each device's video and audio sources
        QTRY_VERIFY_WITH_TIMEOUT(AppBench::deviceMap().isEmpty(), kLongWaitMs);
        timers.advance(AppBench::kHotplugDebounceMs);
        int prompts = 0;
        whenModalOpens<DlgNoDeviceMessageBox>(QStringLiteral("Please make sure the device is connected, then click "
                                                             "[Detect], or choose [Close] to exit the program."),
                                              QStringLiteral("btnDeviceDetect"),
                                              [&](DlgNoDeviceMessageBox&) { ++prompts; });
        timers.advance(1200);  // the request after 200 ms, the box 1000 ms later
        QCOMPARE(prompts, 0);
        QVERIFY(wizard->isVisible());

        QSignalSpy closed(wizard, &DeviceCleanupWizard::notifyClose);
        close(*wizard, Closing(closing));
        QVERIFY(wizard->isHidden());
        QCOMPARE(closed.size(), 1);
        timers.advance(999);
        QCOMPARE(prompts, 0);
        timers.advance(1);
        QCOMPARE(prompts, 1);
    }

private:
    enum class Closing { CloseButton, Escape, System };

    static void close(DeviceCleanupWizard& wizard, Closing closing)
    {
        switch (closing) {
        case Closing::CloseButton:
            wizard.findChild<QPushButton*>("btnOk")->click();
            return;
        case Closing::Escape:
            QTest::keyClick(&wizard, Qt::Key_Escape);
            return;
        case Closing::System:
            // As the title bar's close button or the system's close shortcut asks.
            wizard.windowHandle()->close();
            return;
        }
    }

    // Picks the model's device in the list and opens its controller as its page would.
    void showDevice(MainWindow& window, ManualProgramTime& timers, TORV_DEVICE_TYPE model)
    {
        WidgetDeviceList* list = deviceList(window);
        const QString deviceId = AppBench::deviceMap().key(model);
        auto* strip = list->findChild<QListWidget*>("listWidgetDeviceList");
        for (int row = 0; row < strip->count(); ++row) {
            if (strip->item(row)->whatsThis() == deviceId)
                list->onListViewSelected(strip->model()->index(row, 0));
        }
        timers.advance(300);  // the pick's waiting box
        QString key = ModelSets::modelOf(model).identity.controllerKey;
        QVERIFY(UtilityToolSdkManager::instance()->openDevice(key, deviceId, {}));
    }

    SettingsFolder m_settings;
    QTemporaryDir m_dataFolder;
    AppBench m_bench{{{"VX85", "VX8500B4"}, {"VX83V2", "VX83V200B5"}}, AppBench::Time::Virtual};
    SimStaleDeviceCleanup m_cleanup{Sim::processBench()};
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestCleanupWizardsMainWindow)
#include "test_cleanup_wizards_main_window.moc"
