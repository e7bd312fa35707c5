#include "AppBench.h"
#include "LongWait.h"
#include "ManualProgramTime.h"
#include "PageReleaseSteps.h"
#include "ScriptedHttpServer.h"
#include "SettingsFolder.h"
#include "ShellTestSupport.h"

#include "online/DlgDownloadMessageBox.h"
#include "online/DlgNetworkMessageBox.h"
#include "online/DlgNewVersionMessageBox.h"
#include "online/DlgSoftwareServiceNotice.h"
#include "online/DlgUEImproveMessageBox.h"
#include "online/DownloadTarget.h"
#include "pages/hdmi-dialogs/HdmiDialog.h"
#include "pages/settings/SettingsPage.h"
#include "services/CommonSettingManager.h"
#include "services/NetworkEndpoints.h"
#include "services/Region.h"
#include "services/UtilityToolSdkManager.h"
#include "shell/DlgDeviceDeleteTutorial.h"
#include "shell/DlgDeviceRename.h"
#include "shell/DlgDeviceRenameTutorial.h"
#include "shell/DlgNoDeviceMessageBox.h"
#include "shell/MainWindow.h"
#include "shell/WidgetDeviceList.h"
#include "shell/WidgetDeviceListCell.h"
#include "widgets/DlgTipMessageBox.h"

#include "sim/Bench.h"
#include "sim/BenchHost.h"
#include "sim/CallRecord.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include <QTemporaryDir>

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace {

// Where the window waits in a local event loop of its own.
enum class Wait {
    ProbeAtPick,    // the reachability probe of the settings page built for a picked device
    ProbeAtRescan,  // the same, for the device shown after the shown one left
    PageBox,        // a modal box of the settings page, run through ModalRun
    RenameBox,      // the rename box of the shown device's cell
    NoDeviceBox     // the no-device box
};

// What arrives while the window waits. LateArrival: a device arrives, and the list's debounce
// of it ends only after the wait. TwinLeaves: the other device of the shown one's model leaves.
enum class Event { Pick, Leave, Arrive, LateArrival, Close, Language, TwinLeaves };

// The boxes of the window (the first-run notices, the clean-up wizards) and of a page (the
// firmware offer, its download, the compatibility dialog, the network-error box).
enum class Box { Consent, ServiceNotice, RenameWizard, DeleteWizard, Offer, Download, Compatibility, Network };

// What comes while a box is open. Swap: the box's device leaves and another arrives within
// one debounce; TwoLeave: it and another leave within one debounce; Installing: it leaves
// after Install in the download has started the installer.
enum class BoxEvent { Leave, Swap, TwoLeave, Close, Language, Installing };

struct Device {
    const char* model;
    const char* serial;
};

// Two of one model, as a pick between them shows what goes to which device, and one model of
// each settings family: capture (with the lighting page), full, webcam; the VX92 with its
// performance test; the VX85s have cells, and a name typed for one could reach the other.
constexpr Device kDevices[] = {{"VX48G2", "RE48A1"},
                               {"VX48G2", "RE48B1"},
                               {"VX48Pro", "RE48P1"},
                               {"KM87", "RE87A1"},
                               {"VX85", "RE85A1"},
                               {"VX85", "RE85B1"},
                               {"VX92", "RE92A1"}};
constexpr Device kArrival{"VX48Pro", "RE48P2"};
constexpr const Device& kLastDevice = kDevices[2];
// Each device comes and goes with its video and its audio source; the VX92 with the video
// sources of its four USB outputs and one audio source.
int hotplugEventsOf(const Device& device)
{
    return qstrcmp(device.model, "VX92") == 0 ? 5 : 2;
}

const Device& deviceOfSerial(const char* serial)
{
    for (const Device& device : kDevices) {
        if (qstrcmp(device.serial, serial) == 0)
            return device;
    }
    return kArrival;
}

constexpr int kGerman = 4;
// The window's own waits: the pick's step, the mask after a rescan, the no-device request and
// its box.
constexpr int kPickDelayMs = 300;
constexpr int kMaskDelayMs = 2000;
constexpr int kNoDeviceBoxMs = 200 + 1000;
// Longer than any wait of the window or its pages.
constexpr int kLongMs = 20000;
constexpr const char* kTypedName = "XY";
constexpr int kCloseDelayMs = 100;
constexpr int kInstallEndMs = 3500;

// The pages each model stacks after the device list, by position.
QStringList pagesOf(TORV_DEVICE_TYPE model)
{
    switch (model) {
    case TORV_DEVICE_VX48G2:
        return {"WidgetVX48G2Rgb", "WidgetVX48G2Settings"};
    case TORV_DEVICE_VX48Pro:
        return {"WidgetVX48ProSettings"};
    case TORV_DEVICE_KM87:
        return {"WidgetKM87Settings"};
    case TORV_DEVICE_VX85:
        return {"WidgetVX85Settings"};
    case TORV_DEVICE_VX92:
        return {"WidgetVX92PerformanceTest", "WidgetVX92Settings"};
    default:
        return {};
    }
}

TORV_DEVICE_TYPE modelNamed(const QString& name)
{
    static const std::map<QString, TORV_DEVICE_TYPE> models{{"VX48G2", TORV_DEVICE_VX48G2},
                                                            {"VX48Pro", TORV_DEVICE_VX48Pro},
                                                            {"KM87", TORV_DEVICE_KM87},
                                                            {"VX85", TORV_DEVICE_VX85},
                                                            {"VX92", TORV_DEVICE_VX92}};
    return models.at(name);
}

QStackedWidget& stackedPages(const MainWindow& window)
{
    return *window.findChild<QStackedWidget*>("stackedPages");
}

QListWidget& strip(const WidgetDeviceList& list)
{
    return *list.findChild<QListWidget*>("listWidgetDeviceList");
}

// The title bar's, not that of a box inside the window.
QPushButton& closeButton(const MainWindow& window)
{
    for (QPushButton* button : window.findChildren<QPushButton*>("btnClose")) {
        if (button->window() == &window)
            return *button;
    }
    qFatal("the window has no close button");
}

int rowOf(const WidgetDeviceList& list, const QString& id)
{
    for (int row = 0; row < strip(list).count(); ++row) {
        if (strip(list).item(row)->whatsThis() == id)
            return row;
    }
    return -1;
}

// The user clicks the device's entry in the strip.
void clickEntry(const WidgetDeviceList& list, const QString& id)
{
    QListWidget& entries = strip(list);
    QListWidgetItem* item = entries.item(rowOf(list, id));
    QVERIFY2(item, qPrintable(id));
    entries.scrollToItem(item);
    QTest::mouseClick(entries.viewport(), Qt::LeftButton, {}, entries.visualItemRect(item).center());
}

// The probes that the settings pages started, each a request to the public site's root.
int probes(const ScriptedHttpServer& service)
{
    int count = 0;
    for (const ScriptedHttpServer::Request& request : service.requests)
        count += request.path == "/";
    return count;
}

// The probe of the page built last has started and every request has its reply.
bool probesAnswered(const ScriptedHttpServer& service, int count)
{
    return probes(service) >= count && service.openConnections() == 0;
}

void useServices(ScriptedHttpServer& service)
{
    service.answer("/", ScriptedHttpServer::reply(200, "ok"));
    service.answer("/software/software_api.php", ScriptedHttpServer::reply(200, "[]"));
    NetworkEndpoints endpoints = NetworkEndpoints::closedLoopback();
    endpoints.publicSite = QString::fromLatin1(service.base());
    endpoints.softwareService = endpoints.publicSite;
    NetworkEndpoints::setCurrent(endpoints);
}

bool isWindowBox(Box box)
{
    return box == Box::Consent || box == Box::ServiceNotice || box == Box::RenameWizard || box == Box::DeleteWizard;
}

// An application-modal box: the window under it takes no input.
bool isModalBox(Box box)
{
    return box != Box::RenameWizard && box != Box::DeleteWizard && box != Box::Network;
}

const char* boxName(Box box)
{
    switch (box) {
    case Box::Consent:
        return "consent";
    case Box::ServiceNotice:
        return "end-of-service notice";
    case Box::RenameWizard:
        return "rename wizard";
    case Box::DeleteWizard:
        return "clean-up wizard";
    case Box::Offer:
        return "firmware offer";
    case Box::Download:
        return "firmware download";
    case Box::Compatibility:
        return "compatibility dialog";
    case Box::Network:
        return "network-error box";
    }
    return "";
}

const char* boxEventName(BoxEvent event)
{
    switch (event) {
    case BoxEvent::Leave:
        return "its device leaves";
    case BoxEvent::Swap:
        return "its device leaves and another arrives in one debounce";
    case BoxEvent::TwoLeave:
        return "its device and another leave in one debounce";
    case BoxEvent::Close:
        return "close";
    case BoxEvent::Language:
        return "language change";
    case BoxEvent::Installing:
        return "its device leaves while the installer starts";
    }
    return "";
}

const char* waitName(Wait wait)
{
    switch (wait) {
    case Wait::ProbeAtPick:
        return "probe at a pick";
    case Wait::ProbeAtRescan:
        return "probe at a rescan";
    case Wait::PageBox:
        return "page box";
    case Wait::RenameBox:
        return "rename box";
    case Wait::NoDeviceBox:
        return "no-device box";
    }
    return "";
}

const char* eventName(Event event)
{
    switch (event) {
    case Event::Pick:
        return "pick of another device";
    case Event::Leave:
        return "the shown device leaves";
    case Event::Arrive:
        return "another device arrives";
    case Event::LateArrival:
        return "another device arrives, handled after the wait";
    case Event::Close:
        return "close";
    case Event::Language:
        return "language change";
    case Event::TwinLeaves:
        return "the other device of its model leaves";
    }
    return "";
}

} // namespace

// Whatever the user or a device does while the window waits in a local event loop, the window
// ends showing one listed device with that device's own pages, loses no pending hot-plug
// handling, and makes nothing after Close.
class TestMainWindowReentry : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A region whose users get the cell's rename button.
        setRegionNameOverride(QStringLiteral("HK"));
        m_settings.writeFile("FirstExecuteProgram=false\nEndofServiceNotice=false\n");
        QVERIFY(UtilityToolSdkManager::instance()->initSdk());
        for (const Device& device : kDevices)
            plug(device);
        DownloadTarget::setDownloadFolderOverride(m_downloads.path());
    }

    void cleanupTestCase()
    {
        setRegionNameOverride(std::nullopt);
        DownloadTarget::setDownloadFolderOverride(std::nullopt);
    }

    // The window stopped the SDK when it went: the lists follow the bench again while it runs.
    void cleanup()
    {
        m_run = nullptr;
        QVERIFY(UtilityToolSdkManager::instance()->initSdk());
        m_bench.bench().host().setRunningApps({});
        CommonSettingManager::instance()->setSoftwareLanguage(0);
        CommonSettingManager::instance()->setFirstExecuteProgram(false);
        CommonSettingManager::instance()->setEndofServiceNotice(false);
        QFile::remove(m_downloads.filePath(QStringLiteral("fw.zip")));
        keepNetworkOnLoopback();
        if (m_bench.bench().device(kArrival.serial))
            unplug(kArrival.serial);
        for (const Device& device : kDevices) {
            if (!m_bench.bench().device(device.serial))
                plug(device);
        }
    }

    // A device arrives between a pick and its step: the entries after it move one row on, and the
    // device clicked is shown all the same.
    void aPickShowsTheDeviceClickedThoughTheStripChangedMeanwhile()
    {
        ScriptedHttpServer service;
        useServices(service);
        ManualProgramTime timers;
        MainWindow window;
        Run run{window, timers, service, {}, {}};
        start(run);
        if (QTest::currentTestFailed())
            return;
        const QString clicked = m_ids.at("RE48A1");
        AppBench::HotplugProbe probe;
        plug(kArrival);
        // The arrival's id sorts before the clicked device's.
        QVERIFY(m_ids.at(kArrival.serial) < clicked);
        QVERIFY(probe.waitForEvents(hotplugEventsOf(kArrival)));
        timers.advance(AppBench::kHotplugDebounceMs - kPickDelayMs / 2);
        const int rowBefore = rowOf(*list(), clicked);
        clickEntry(*list(), clicked);
        timers.advance(kPickDelayMs / 2);
        QCOMPARE(rowOf(*list(), clicked), rowBefore + 1);
        timers.advance(kPickDelayMs / 2);
        QCOMPARE(list()->currentDeviceId(), clicked);
        QCOMPARE(strip(*list()).currentItem()->whatsThis(), clicked);
    }

    void theWindowAgreesWithItselfAfterTheWait_data()
    {
        QTest::addColumn<int>("wait");
        QTest::addColumn<int>("event");
        QTest::addColumn<QString>("model");
        const Event all[] = {Event::Pick, Event::Leave, Event::Arrive, Event::Close, Event::Language};
        for (const char* model : {"VX48G2", "VX48Pro", "KM87", "VX92"}) {
            for (Event event : all)
                addRow(Wait::ProbeAtPick, event, model);
        }
        // The wait runs inside a hot-plug handling if anywhere.
        for (Event event : all)
            addRow(Wait::ProbeAtRescan, event, {});
        addRow(Wait::ProbeAtRescan, Event::LateArrival, {});
        for (Event event : all)
            addRow(Wait::PageBox, event, "VX48G2");
        // The strip takes no click under the box, and a pick before it disables the button.
        for (Event event : {Event::Leave, Event::Arrive, Event::Close, Event::Language, Event::TwinLeaves})
            addRow(Wait::RenameBox, event, "VX85");
        // No device is listed: nothing to pick, to leave, or to change the language on.
        for (Event event : {Event::Arrive, Event::Close})
            addRow(Wait::NoDeviceBox, event, {});
    }

    void theWindowAgreesWithItselfAfterTheWait()
    {
        QFETCH(int, wait);
        QFETCH(int, event);
        QFETCH(QString, model);
        m_wait = Wait(wait);
        m_event = Event(event);
        ScriptedHttpServer service;
        useServices(service);
        if (m_wait == Wait::PageBox)
            m_bench.bench().host().setRunningApps({"Capvault 4"});
        // The window shows the last device, which then leaves.
        if (m_wait == Wait::NoDeviceBox) {
            for (const Device& device : kDevices) {
                if (device.serial != kLastDevice.serial)
                    unplug(device.serial);
            }
        }
        m_bench.bench().callLog().clear();
        ManualProgramTime timers;
        MainWindow window;
        Run run{window, timers, service, {}, {}};
        start(run);
        if (QTest::currentTestFailed())
            return;
        enterWait(model.isEmpty() ? TORV_DEVICE_COUNT : modelNamed(model));
        QTRY_VERIFY_WITH_TIMEOUT(run.acted, kLongWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), kLongWaitMs);
        // What the end of the wait queued.
        QCoreApplication::sendPostedEvents();
        if (m_wait == Wait::RenameBox) {
            // The box of a device that left ends with it; else it stays with what was typed.
            const bool kept = m_event != Event::Leave;
            QVERIFY2(run.renameBoxKept == kept, kept ? "the rename box and its text went" : "the rename box stayed");
            // The name goes to the device whose box it was, and only while that device is shown.
            const bool stillShown = m_event == Event::Arrive || m_event == Event::Language
                                 || m_event == Event::TwinLeaves;
            QCOMPARE(suffixWrites(), stillShown ? QStringList{"RE85A1"} : QStringList{});
        }
        if (m_event == Event::Close) {
            verifyNothingAfterClose();
            return;
        }
        verifyOneDeviceShown();
        // The debounce that the wait left pending, if any, is still the list's one timer.
        if (!QTest::currentTestFailed())
            verifyOneDebounce(1);
    }

    // Left out: input to the window under an application-modal box (the notices, the offer,
    // the download, the compatibility dialog), that is its title bar's Close and the settings
    // page's language. Close reaches the two notices through the no-device box that comes over
    // them once their device, the only one, has left. The no-device box has its rows in the
    // wait table: no device is shown under it.
    void eachBoxEndsWithWhatItBelongsTo_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<int>("event");
        for (Box box : {Box::Consent, Box::ServiceNotice, Box::RenameWizard, Box::DeleteWizard, Box::Offer,
                        Box::Download, Box::Compatibility, Box::Network}) {
            for (BoxEvent event : {BoxEvent::Leave, BoxEvent::Swap, BoxEvent::TwoLeave, BoxEvent::Close,
                                   BoxEvent::Language}) {
                const bool inputUnderTheBox = event == BoxEvent::Language || event == BoxEvent::Close;
                const bool closeOverANotice = event == BoxEvent::Close && isWindowBox(box);
                if (isModalBox(box) && inputUnderTheBox && !closeOverANotice)
                    continue;
                addBoxRow(box, event);
            }
        }
        addBoxRow(Box::Download, BoxEvent::Installing);
    }

    // A window's box stays while its device goes and ends at Close, with nothing opened or
    // stored after it; a page's box ends with the page; an installer started is followed by
    // the program's close.
    void eachBoxEndsWithWhatItBelongsTo()
    {
        QFETCH(int, box);
        QFETCH(int, event);
        m_box = Box(box);
        m_boxEvent = BoxEvent(event);
        m_event = m_boxEvent == BoxEvent::Language ? Event::Language : Event::Leave;
        const bool notice = m_box == Box::Consent || m_box == Box::ServiceNotice;
        const bool close = m_boxEvent == BoxEvent::Close || m_boxEvent == BoxEvent::Installing;
        ScriptedHttpServer service;
        useServices(service);
        service.answer("/software/software_api.php", ScriptedHttpServer::reply(200, newerFirmware(service.base())));
        if (m_boxEvent == BoxEvent::Installing)
            QVERIFY(QFile(m_downloads.filePath(QStringLiteral("fw.zip"))).open(QIODevice::WriteOnly));
        if (notice && close) {
            for (const Device& device : kDevices) {
                if (device.serial != kLastDevice.serial)
                    unplug(device.serial);
            }
        }
        CommonSettingManager* settings = CommonSettingManager::instance();
        // At Close both notices are due: the second must not come after it.
        settings->setFirstExecuteProgram(m_box == Box::Consent);
        settings->setEndofServiceNotice(m_box == Box::ServiceNotice || (m_box == Box::Consent && close));
        settings->setSoftwareLanguage(0);
        const UrlCatcher opened;
        ManualProgramTime timers;
        MainWindow window;
        Run run{window, timers, service, {}, {}};
        if (m_box == Box::Consent)
            whenNextModalRuns<DlgUEImproveMessageBox>([this](DlgUEImproveMessageBox& consent) { actAt(consent); });
        if (m_box == Box::ServiceNotice)
            whenNextModalRuns<DlgSoftwareServiceNotice>([this](DlgSoftwareServiceNotice& shown) { actAt(shown); });
        start(run);
        if (QTest::currentTestFailed())
            return;
        if (!notice)
            openBox();
        QTRY_VERIFY_WITH_TIMEOUT(run.acted, kLongWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), kLongWaitMs);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const bool kept = m_boxEvent == BoxEvent::Language || (isWindowBox(m_box) && !close);
        QCOMPARE(run.boxKept, kept);
        if (close) {
            verifyNothingAfterClose();
            QCOMPARE(run.afterClose ? run.afterClose->shown : QStringList(), QStringList());
            if (notice) {
                QVERIFY2(settings->getEndofServiceNotice(), "a notice was marked shown after Close");
                QCOMPARE(settings->getFirstExecuteProgram(), m_box == Box::Consent);
            }
            return;
        }
        if (m_box == Box::Consent)
            QVERIFY(!settings->getFirstExecuteProgram());
        verifyOneDeviceShown();
        if (!QTest::currentTestFailed())
            verifyOneDebounce(1);
    }

private:
    struct Run {
        MainWindow& window;
        ManualProgramTime& timers;
        ScriptedHttpServer& service;
        QString target;    // the device whose pages wait
        QString expected;  // the device to be shown after the wait; empty: the first listed
        bool acted = false;
        bool renameBoxKept = false;
        bool boxKept = false;
        // Takes every box that opens after Close.
        std::unique_ptr<ModalSweeper> afterClose = nullptr;
    };

    // The software service's answer: a newer firmware than any device runs.
    QByteArray newerFirmware(const QByteArray& base) const
    {
        const QByteArray file = base + (m_boxEvent == BoxEvent::Installing ? "/fw.zip" : "/fw.bin");
        return "[{\"version\":\"7.7.7.7\",\"download_global\":\"" + file + "\",\"download_ftp\":\"" + file
             + "\",\"description\":\"notes\",\"country\":\"tw,us,cn,others\"}]";
    }

    void addBoxRow(Box box, BoxEvent event)
    {
        const QString name = QStringLiteral("%1, %2").arg(boxName(box), boxEventName(event));
        QTest::newRow(qPrintable(name)) << int(box) << int(event);
    }

    QWidget& settingsPage() const { return *m_run->window.findChild<SettingsPage*>(); }

    // The user opens the row's box on the shown device's pages; the window's notices open by
    // themselves.
    void openBox()
    {
        if (m_box == Box::RenameWizard || m_box == Box::DeleteWizard)
            return openWizard();
        m_run->target = idOfModel(TORV_DEVICE_VX48G2);
        show(m_run->target);
        switch (m_box) {
        case Box::Offer:
            whenNextModalRuns<DlgNewVersionMessageBox>([this](DlgNewVersionMessageBox& box) { actAt(box); });
            return PageReleaseSteps::click(settingsPage(), "btnVX48G2FWUpdate");
        case Box::Download:
            whenNextModalRuns<DlgNewVersionMessageBox>(
                [](DlgNewVersionMessageBox& box) { PageReleaseSteps::click(box, "btnOk"); });
            whenNextModalRuns<DlgDownloadMessageBox>([this](DlgDownloadMessageBox& box) { actAt(box); });
            return PageReleaseSteps::click(settingsPage(), "btnVX48G2FWUpdate");
        case Box::Compatibility:
            whenNextModalRuns<HdmiDialog>([this](HdmiDialog& box) { actAt(box); });
            return PageReleaseSteps::click(settingsPage(), "btnVideoSetting");
        default:
            break;
        }
        // Offline: the update button's check of the network shows the box beside the page.
        keepNetworkOnLoopback();
        QWidget& page = settingsPage();
        PageReleaseSteps::click(page, "btnVX48G2FWUpdate");
        QTRY_VERIFY_WITH_TIMEOUT(page.findChild<DlgNetworkMessageBox*>() && page.findChild<DlgNetworkMessageBox*>()->isVisible(),
            kLongWaitMs);
        actAt(*page.findChild<DlgNetworkMessageBox*>());
    }

    void openWizard()
    {
        m_run->target = m_ids.at("RE85A1");
        show(m_run->target);
        QWidget& cell = *strip(*list()).itemWidget(strip(*list()).item(rowOf(*list(), m_run->target)));
        QDialog* wizard = nullptr;
        if (m_box == Box::RenameWizard) {
            whenModalOpens<DlgDeviceRename>(QStringLiteral("Edit Name"), QStringLiteral("btnOk"),
                                            [](DlgDeviceRename& box) {
                                                box.findChild<QLineEdit*>("edDeviceName")->setText(QString::fromLatin1(kTypedName));
                                            });
            PageReleaseSteps::click(cell, "btnEditDeviceName");
            QTRY_VERIFY_WITH_TIMEOUT((wizard = m_run->window.findChild<DlgDeviceRenameTutorial*>()) && wizard->isVisible(),
                kLongWaitMs);
        } else {
            PageReleaseSteps::click(cell, "btndDeleteDevice");
            QTRY_VERIFY_WITH_TIMEOUT((wizard = m_run->window.findChild<DlgDeviceDeleteTutorial*>()) && wizard->isVisible(),
                kLongWaitMs);
        }
        actAt(*wizard);
    }

    // The row's event while the box is open; then the user ends a box that is still there.
    void actAt(QWidget& box)
    {
        const QPointer<QWidget> open(&box);
        if (m_run->target.isEmpty())
            m_run->target = list()->currentDeviceId();
        boxEvent();
        m_run->boxKept = open && open->isVisible();
        if (m_boxEvent == BoxEvent::Close || m_boxEvent == BoxEvent::Installing)
            m_run->afterClose = std::make_unique<ModalSweeper>();
        else if (open && open->isVisible())
            endBox(*open);
        m_run->acted = true;
    }

    void endBox(QWidget& box)
    {
        if (m_box == Box::RenameWizard || m_box == Box::DeleteWizard || m_box == Box::Consent)
            PageReleaseSteps::click(box, "btnOk");
        else
            QTest::keyClick(&box, Qt::Key_Escape);
    }

    void boxEvent()
    {
        ManualProgramTime& timers = m_run->timers;
        switch (m_boxEvent) {
        case BoxEvent::Leave:
            return leave(m_run->target);
        case BoxEvent::Swap:
            return leaveTogether(kArrival);
        case BoxEvent::TwoLeave:
            return leaveTogether({});
        case BoxEvent::Close:
            if (isModalBox(m_box)) {
                // The notice's device, the only one, leaves; the no-device box comes over it.
                whenNextModalRuns<DlgNoDeviceMessageBox>(
                    [](DlgNoDeviceMessageBox& box) { PageReleaseSteps::click(box, "btnCloseApp"); });
                leave(m_run->target);
                timers.advance(kNoDeviceBoxMs);
                timers.advance(kCloseDelayMs);
                return;
            }
            return closeButton(m_run->window).click();
        case BoxEvent::Language:
            m_run->expected = m_run->target;
            return changeLanguage();
        case BoxEvent::Installing:
            PageReleaseSteps::click(activeBox(), "btnCancel");
            leave(m_run->target);
            timers.advance(kInstallEndMs);
            return;
        }
    }

    static QWidget& activeBox() { return *QApplication::activeModalWidget(); }

    // The box's device leaves, and within the same debounce either the device arrives or
    // another listed one leaves too.
    void leaveTogether(const std::optional<Device>& arrival)
    {
        const char* serial = serialOf(m_run->target);
        const char* other = nullptr;
        for (const auto& [known, id] : m_ids) {
            if (id != m_run->target && AppBench::deviceMap().contains(id) && !other)
                other = serialOf(id);
        }
        AppBench::HotplugProbe probe;
        unplug(serial);
        int events = hotplugEventsOf(deviceOfSerial(serial));
        if (arrival) {
            plug(*arrival);
            events += hotplugEventsOf(*arrival);
        } else {
            unplug(other);
            events += hotplugEventsOf(deviceOfSerial(other));
        }
        QVERIFY(probe.waitForEvents(events));
        m_run->timers.advance(AppBench::kHotplugDebounceMs);
    }


    // The window is on screen, the first device's settings page has probed, the mask is gone.
    void start(Run& run)
    {
        m_run = &run;
        run.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&run.window));
        QTRY_VERIFY_WITH_TIMEOUT(probesAnswered(run.service, 1), kLongWaitMs);
        run.timers.advance(kMaskDelayMs);
    }

    void addRow(Wait wait, Event event, const char* model)
    {
        const QString name = QStringLiteral("%1, %2%3")
                                 .arg(waitName(wait), eventName(event),
                                      model ? QStringLiteral(", %1").arg(model) : QString());
        QTest::newRow(qPrintable(name)) << int(wait) << int(event) << QString::fromLatin1(model);
    }

    WidgetDeviceList* list() const { return m_run->window.findChild<WidgetDeviceList*>(); }

    void plug(const Device& device)
    {
        const DeviceRecognition::DeviceMap before = AppBench::deviceMap();
        m_bench.plug(device.model, device.serial);
        QTRY_COMPARE_WITH_TIMEOUT(AppBench::deviceMap().size(), before.size() + 1, kLongWaitMs);
        m_ids[device.serial] = AppBench::newId(before);
    }

    void unplug(const char* serial)
    {
        const QString id = m_ids.at(serial);
        m_bench.unplug(serial);
        QTRY_VERIFY_WITH_TIMEOUT(!AppBench::deviceMap().contains(id), kLongWaitMs);
    }

    const char* serialOf(const QString& id) const
    {
        for (const auto& [serial, known] : m_ids) {
            if (known == id)
                return serial.c_str();
        }
        return nullptr;
    }

    // The serials of the devices whose name suffix was written.
    QStringList suffixWrites() const
    {
        QStringList serials;
        for (const Sim::CallRecord& record : m_bench.bench().callLog().records()) {
            if (record.callKind == "chip.AT_Flash_Set_CustomerProprietary")
                serials << QString::fromStdString(record.serial);
        }
        return serials;
    }

    QString idOfModel(TORV_DEVICE_TYPE model) const { return AppBench::deviceMap().key(model); }

    // The other listed device of the model of the device with the id.
    QString twinOf(const QString& id) const
    {
        const DeviceRecognition::DeviceMap devices = AppBench::deviceMap();
        for (auto device = devices.cbegin(); device != devices.cend(); ++device) {
            if (device.key() != id && device.value() == devices.value(id))
                return device.key();
        }
        return {};
    }

    // Another listed device than the one whose pages wait and the one shown.
    QString anotherDevice() const
    {
        const DeviceRecognition::DeviceMap devices = AppBench::deviceMap();
        for (auto device = devices.cbegin(); device != devices.cend(); ++device) {
            if (device.key() != m_run->target && device.key() != list()->currentDeviceId())
                return device.key();
        }
        return {};
    }

    // The list shows the device and the page it built has probed.
    void show(const QString& id)
    {
        if (list()->currentDeviceId() == id)
            return;
        const int before = probes(m_run->service);
        clickEntry(*list(), id);
        m_run->timers.advance(kPickDelayMs);
        QTRY_VERIFY_WITH_TIMEOUT(probesAnswered(m_run->service, before + 1), kLongWaitMs);
        QCOMPARE(list()->currentDeviceId(), id);
    }

    // The next probe waits for its reply until the event has come: the server begins the reply
    // at once and ends it only then.
    void holdTheNextProbe()
    {
        ScriptedHttpServer& service = m_run->service;
        service.answer("/", {"HTTP/1.1 200 Scripted\r\nContent-Length: 2\r\nConnection: close\r\n\r\n", true});
        auto* poll = new QTimer(&service);
        connect(poll, &QTimer::timeout, &service, [this, poll, &service, before = probes(service)] {
            if (probes(service) == before || service.openConnections() == 0)
                return;
            poll->stop();
            poll->deleteLater();
            service.answer("/", ScriptedHttpServer::reply(200, "ok"));
            arrive();
            service.continueOpen("ok", true);
        });
        poll->start(0);
    }

    void enterWait(TORV_DEVICE_TYPE model)
    {
        ManualProgramTime& timers = m_run->timers;
        switch (m_wait) {
        case Wait::ProbeAtPick:
            m_run->target = idOfModel(model);
            holdTheNextProbe();
            clickEntry(*list(), m_run->target);
            timers.advance(kPickDelayMs);
            return;
        case Wait::ProbeAtRescan: {
            const QString shown = list()->currentDeviceId();
            DeviceRecognition::DeviceMap rest = AppBench::deviceMap();
            rest.remove(shown);
            m_run->target = rest.firstKey();
            holdTheNextProbe();
            leave(shown);
            return;
        }
        case Wait::PageBox: {
            m_run->target = idOfModel(model);
            show(m_run->target);
            whenNextModalRuns<DlgTipMessageBox>([this](DlgTipMessageBox& box) {
                const QPointer<DlgTipMessageBox> open(&box);
                arrive();
                if (open && open->isVisible())
                    PageReleaseSteps::click(*open, "btnOk");
            });
            // A pick just before the box: its step comes while the box is open.
            if (m_event == Event::Pick) {
                m_run->expected = anotherDevice();
                clickEntry(*list(), m_run->expected);
            }
            QWidget* settings = stackedPages(m_run->window).widget(2);
            PageReleaseSteps::click(*settings, "btnVideoSetting");
            return;
        }
        case Wait::RenameBox:
            m_run->target = idOfModel(model);
            show(m_run->target);
            whenNextModalRuns<DlgDeviceRename>([this](DlgDeviceRename& box) {
                const QPointer<DlgDeviceRename> open(&box);
                auto* field = box.findChild<QLineEdit*>("edDeviceName");
                field->clear();
                QTest::keyClicks(field, QString::fromLatin1(kTypedName));
                arrive();
                m_run->renameBoxKept = open && open->isVisible() && field->text() == QLatin1String(kTypedName);
                if (open)
                    PageReleaseSteps::click(*open, "btnOk");
            });
            PageReleaseSteps::click(*strip(*list()).itemWidget(strip(*list()).item(rowOf(*list(), m_run->target))),
                                    "btnEditDeviceName");
            return;
        case Wait::NoDeviceBox:
            m_run->target = list()->currentDeviceId();
            leave(m_run->target);
            whenNextModalRuns<DlgNoDeviceMessageBox>([this](DlgNoDeviceMessageBox& box) {
                const QPointer<DlgNoDeviceMessageBox> open(&box);
                arrive();
                if (open && open->isVisible())
                    PageReleaseSteps::click(*open, "btnCloseApp");
            });
            timers.advance(kNoDeviceBoxMs);
            return;
        }
    }

    // The row's event, while the window waits.
    void arrive()
    {
        ManualProgramTime& timers = m_run->timers;
        switch (m_event) {
        case Event::Pick:
            if (m_wait != Wait::PageBox) {
                m_run->expected = anotherDevice();
                clickEntry(*list(), m_run->expected);
            }
            timers.advance(kPickDelayMs);
            break;
        case Event::Leave:
            leave(m_run->target);
            break;
        case Event::Arrive:
        case Event::LateArrival: {
            m_run->expected = m_run->target;
            AppBench::HotplugProbe probe;
            plug(kArrival);
            QVERIFY(probe.waitForEvents(hotplugEventsOf(kArrival)));
            if (m_event == Event::Arrive)
                timers.advance(AppBench::kHotplugDebounceMs);
            if (m_wait == Wait::NoDeviceBox)
                m_run->expected = m_ids.at(kArrival.serial);
            break;
        }
        case Event::Close:
            closeButton(m_run->window).click();
            break;
        case Event::Language:
            m_run->expected = m_run->target;
            changeLanguage();
            break;
        case Event::TwinLeaves:
            m_run->expected = m_run->target;
            leave(twinOf(m_run->target));
            break;
        }
        m_run->acted = true;
    }

    void leave(const QString& id)
    {
        AppBench::HotplugProbe probe;
        const char* serial = serialOf(id);
        unplug(serial);
        QVERIFY(probe.waitForEvents(hotplugEventsOf(deviceOfSerial(serial))));
        m_run->timers.advance(AppBench::kHotplugDebounceMs);
    }

    // The user chooses German on the settings page that waits or is shown.
    void changeLanguage()
    {
        const QList<SettingsPage*> pages = m_run->window.findChildren<SettingsPage*>();
        QCOMPARE(pages.size(), 1);
        pages.first()->findChild<QComboBox*>("cbSoftwareLanguage")->setCurrentIndex(kGerman);
        QCoreApplication::sendPostedEvents();
    }

    // The list's current entry, the shown pages and their device agree.
    void verifyOneDeviceShown()
    {
        const DeviceRecognition::DeviceMap devices = AppBench::deviceMap();
        WidgetDeviceList& shownList = *list();
        const QString id = shownList.currentDeviceId();
        QVERIFY2(devices.contains(id), "the list shows a device that has gone");
        QCOMPARE(id, m_run->expected.isEmpty() ? devices.firstKey() : m_run->expected);
        const QListWidgetItem* current = strip(shownList).currentItem();
        QVERIFY(current);
        QCOMPARE(current->whatsThis(), id);
        QVERIFY(shownList.currentPage());
        QVERIFY(shownList.currentPage()->isVisible());
        QStringList stacked;
        for (int position = 1; position < stackedPages(m_run->window).count(); ++position)
            stacked << stackedPages(m_run->window).widget(position)->metaObject()->className();
        QCOMPARE(stacked, pagesOf(devices.value(id)));
        if (m_event == Event::Language) {
            QCOMPARE(m_run->window.findChild<QPushButton*>("btnTorvaneLogo")->toolTip(),
                     QStringLiteral("Offizielle Torvane-Website"));
        }
    }

    // After Close the pages are gone, no device is open, and the program's waits, hot-plug
    // events included, build nothing.
    void verifyNothingAfterClose()
    {
        verifyNothingOpen();
        QVERIFY(!m_run->window.isVisible());
        verifyOneDebounce(0);
        m_run->timers.advance(kLongMs);
        QCoreApplication::processEvents();
        verifyNothingOpen();
    }

    void verifyNothingOpen()
    {
        QCOMPARE(stackedPages(m_run->window).count(), 1);
        QVERIFY(!list()->currentPage());
        QVERIFY(!UtilityToolSdkManager::instance()->getCurrentController());
    }

    // A hot-plug event as the SDK's callback posts it: the list's timers then number debounces.
    void verifyOneDebounce(int debounces)
    {
        QVERIFY(QMetaObject::invokeMethod(list(), "onDeviceInsert", Qt::QueuedConnection));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(m_run->timers.pending(list()), debounces);
    }

    SettingsFolder m_settings;
    AppBench m_bench{{}, AppBench::Time::Virtual};
    std::map<std::string, QString> m_ids;
    QTemporaryDir m_downloads;
    Wait m_wait = Wait::ProbeAtPick;
    Event m_event = Event::Pick;
    Box m_box = Box::Consent;
    BoxEvent m_boxEvent = BoxEvent::Leave;
    Run* m_run = nullptr;
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestMainWindowReentry)
#include "test_main_window_reentry.moc"
