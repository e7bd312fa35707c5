#include "AppBench.h"
#include "HdmiDialogFixture.h"
#include "ManualProgramTime.h"
#include "ScriptedFileChooser.h"
#include "ScriptedHttpServer.h"
#include "SettingsFolder.h"
#include "ShellTestSupport.h"

#include "online/DlgFeedback.h"
#include "online/DlgFeedbackMessageBox.h"
#include "online/DlgNewVersionMessageBox.h"
#include "online/DownloadTarget.h"
#include "pages/hdmi-dialogs/DlgCustomEDIDMessageBox.h"
#include "pages/hdmi-dialogs/DlgEDIDMessageBox.h"
#include "services/CommonSettingManager.h"
#include "services/TorvModelTable.h"
#include "services/UtilityToolSdkManager.h"
#include "widgets/DlgTipMessageBox.h"
#include "widgets/DlgTipOldVersionMessageBox.h"
#include "shell/MainWindow.h"
#include "shell/ModelPageSet.h"
#include "services/Region.h"
#include "shell/WidgetDeviceList.h"

#include "sim/Bench.h"
#include "sim/BenchDevice.h"
#include "sim/BenchHost.h"
#include "sim/FaultPlan.h"

#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

using nlohmann::json;

namespace {

// Stands in for the shown device once it has left, so that the window shows another.
constexpr const char* kStandInModel = "VX85";
constexpr const char* kStandInSerial = "RLSTAND1";

// A newer release of this application than the one running, as the product library lists it,
// downloaded from under downloads.
QJsonObject newerRelease(const QString& downloads)
{
    return {{"version", "9.9.9"},
            {"download_global", downloads + "/Ordwell-9.9.9.run"},
            {"download_ftp", downloads + "/Ordwell-9.9.9.run"},
            {"description", "<p>notes</p>"},
            {"country", "tw,us,others"},
            {"release_date", "2026-11-02"},
            {"visible", true}};
}

QJsonObject hostWithNewerRelease()
{
    return {{"products", QJsonObject{{"Ordwell", QJsonObject{{"installedVersion", ""},
                                                            {"releases", QJsonArray{newerRelease("https://global.example/dl")}}}}}}};
}

// The software service's answer to a firmware query: a newer firmware than any device runs.
QByteArray newerFirmware(const QByteArray& downloads)
{
    return "[{\"version\":\"7.7.7.7\",\"download_global\":\"" + downloads + "/fw.bin\",\"download_ftp\":\"" + downloads
         + "/fw.bin\",\"description\":\"notes\",\"country\":\"tw,us,others\"}]";
}

// A reply that the server begins at once and ends only when told: the client waits meanwhile.
ScriptedHttpServer::Response heldReply()
{
    return {"HTTP/1.1 200 Scripted\r\nContent-Length: 2\r\nConnection: close\r\n\r\n", true};
}

using Leave = std::function<void()>;

// What a case needs besides the window: a box may ask for a file, a check for the network,
// a dialog for the program's time or a device that misbehaves.
struct CaseWorld {
    ScriptedFileChooser& files;
    QString edidFile;
    QString shortEdidFile;
    ManualProgramTime& timers;
    ScriptedHttpServer& service;  // the web services of the pages that reach them
    Sim::Bench& bench;
    const char* serial;
    Leave leave;  // the case's device leaves the bench; run while a box is open
};

// Once a modal dialog of the class runs, act does what the user does in it; a dialog of another
// class fails the case and is closed.
void whenDialogRuns(const char* dialogClass, std::function<void(QDialog&)> act)
{
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, qApp, [poll, dialogClass, act] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll->stop();
        poll->deleteLater();
        if (dialog->inherits(dialogClass))
            return act(*dialog);
        QTest::qFail(qPrintable(QStringLiteral("a %1 ran, not a %2").arg(dialog->metaObject()->className(), dialogClass)),
                     __FILE__, __LINE__);
        dialog->reject();
    });
    poll->start(0);
}

void click(QWidget& parent, const char* name)
{
    auto* button = parent.findChild<QAbstractButton*>(QLatin1String(name));
    QVERIFY2(button, name);
    button->click();
}

// The next request to the path waits for its reply: then act runs, later requests are answered
// at once, and the waiting one gets the rest of its reply.
void whenRequestWaits(ScriptedHttpServer& service, const QByteArray& path, Leave act)
{
    service.answer(path, heldReply());
    auto* poll = new QTimer(&service);
    QObject::connect(poll, &QTimer::timeout, &service, [poll, &service, path, act] {
        if (service.openConnections() == 0 || service.requests.isEmpty() || service.requests.last().path != path)
            return;
        poll->stop();
        poll->deleteLater();
        service.answer(path, ScriptedHttpServer::reply(200, "ok"));
        act();
        service.continueOpen("ok", true);
    });
    poll->start(0);
}

// Arms the answers of the boxes a case opens.
using Answer = std::function<void(CaseWorld& world)>;
// What the user does on the page to open the first box.
using Open = std::function<void(QWidget& page, CaseWorld& world)>;

Open clickOn(const char* button)
{
    return [button](QWidget& page, CaseWorld&) { click(page, button); };
}

// The box of the class that shows the text: the device leaves while it is open, then the button
// is pressed.
template <class Box>
void leaveAt(const char* text, const char* button, CaseWorld& world)
{
    whenModalOpens<Box>(QString::fromUtf8(text), QString::fromLatin1(button), [&world](Box&) { world.leave(); });
}

template <class Box>
Answer leaveAtBox(const char* text, const char* button = "btnOk")
{
    return [text, button](CaseWorld& world) { leaveAt<Box>(text, button, world); };
}

// A dialog of the class that the user leaves with Escape once the device has left.
Answer leaveAtDialog(const char* dialogClass)
{
    return [dialogClass](CaseWorld& world) {
        whenDialogRuns(dialogClass, [&world](QDialog& dialog) {
            world.leave();
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
    };
}

// In the compatibility dialog of the class act opens the box of the class that shows the text,
// where the device leaves; the dialog is closed after act unless it ended by itself.
template <class Box>
Answer leaveAtBoxOfDialog(const char* dialogClass, const char* text, std::function<void(QDialog&, CaseWorld&)> act)
{
    return [dialogClass, text, act](CaseWorld& world) {
        whenDialogRuns(dialogClass, [&world, text, act](QDialog& dialog) {
            leaveAt<Box>(text, "btnOk", world);
            act(dialog, world);
            if (dialog.isVisible())
                QTest::keyClick(&dialog, Qt::Key_Escape);
        });
    };
}

// The dialog's button, then the program's time on by thenMs.
std::function<void(QDialog&, CaseWorld&)> clickInDialog(const char* button, int thenMs = 0)
{
    return [button, thenMs](QDialog& dialog, CaseWorld& world) {
        click(dialog, button);
        world.timers.advance(thenMs);
    };
}

// The offer of the version is accepted; the device leaves while its download runs.
Answer leaveAtDownloadOf(const char* version)
{
    return [version](CaseWorld& world) {
        whenModalOpens<DlgNewVersionMessageBox>(QString::fromLatin1(version), QStringLiteral("btnOk"),
                                                [&world](DlgNewVersionMessageBox&) {
                                                    leaveAtDialog("DlgDownloadMessageBox")(world);
                                                });
    };
}

// The button's check of the network waits for the public site's answer; the device leaves
// meanwhile.
Open clickWhileTheProbeWaits(const char* button)
{
    return [button](QWidget& page, CaseWorld& world) {
        whenRequestWaits(world.service, "/", world.leave);
        click(page, button);
    };
}

// The feedback form that the page opens, filled in as a suggestion (which waits for no system
// facts); then its button.
Open inFeedbackClick(const char* button)
{
    return [button](QWidget& page, CaseWorld&) {
        click(page, "btnFeedback");
        auto* feedback = page.findChild<DlgFeedback*>();
        QVERIFY(feedback);
        feedback->findChild<QComboBox*>(QStringLiteral("cbSuggestCategory"))->setCurrentIndex(1);
        QTest::keyClicks(feedback->findChild<QLineEdit*>(QStringLiteral("edReportEmail")),
                         QStringLiteral("ann@example.com"));
        QTest::keyClicks(feedback->findChild<QLineEdit*>(QStringLiteral("edReportName")), QStringLiteral("Ann"));
        feedback->findChild<QPlainTextEdit*>(QStringLiteral("edSuggestDescribe"))->setPlainText(QStringLiteral("idea"));
        click(*feedback, button);
    };
}

// A VX48Pro that holds its phone EDID (one timing, twice) and forces that timing; the phone on
// its input locks on the timings listed.
json phoneEdidHeld(const HdmiDialogFixture::TimingSpec& forced, const json& phoneLocksOn)
{
    constexpr int kTable20 = 2;
    return {{"edidDefaultTable", kTable20},
            {"edidTables", {{std::to_string(kTable20), HdmiDialogFixture::edidImage({forced, forced}, 60, 34)}}},
            {"phone", {{"locksOn", phoneLocksOn}, {"asleep", false}}}};
}

constexpr int kDetectionTickMs = 3500;
const char* const kPhoneTableWrite = "chip.AT_EDID_Flash_Set_table";

// A modal box or dialog that a page runs, or that a dialog of the page runs, during which the
// page's device leaves the bench.
struct Site {
    const char* name;
    const char* model;
    const char* serial;
    bool onInformationPage;  // else the settings page
    bool online;  // the pages reach their web services, on the case's server
    QStringList runningApps;
    // Armed before the window is made; the device leaves while the box is open. None when the
    // device leaves at a wait that open arms.
    Answer answer;
    // None when the page opens the box by itself.
    Open open;
    json state = json::object();  // what differs on the case's device from its model's defaults
};

const Site& siteNamed(const QString& name)
{
    static const std::vector<Site> sites{
        {"reminder before recording", "VX48G2", "RL48G2A", false, false, {},
         leaveAtBox<DlgTipMessageBox>("Please close all apps, then start recording"), clickOn("btnStart")},
        {"settings page, capture application running", "VX48G2", "RL48G2B", false, false, {"Capvault 4"},
         leaveAtBox<DlgTipMessageBox>("Please close Capvault 4 and try again."), clickOn("btnVideoSetting")},
        // The link switch needs firmware 1.1.3.0.
        {"information page, capture application running", "NQ24G2", "RL24G2A", true, false, {"Flowdesk"},
         leaveAtBox<DlgTipMessageBox>("Please close Flowdesk and try again."), clickOn("rbScaling"),
         {{"customerVersion", "1.1.3.0"}}},
        // The compatibility dialog needs firmware newer than 1.0.6.7.
        {"firmware too old for the compatibility dialog", "VX48G2", "RL48G2G", false, false, {},
         leaveAtBox<DlgTipMessageBox>("Please update the firmware to the latest version."), clickOn("btnVideoSetting"),
         {{"customerVersion", "1.0.6.7"}}},
        // The page shows it a second after it is shown, while the window starts.
        {"old firmware tip", "VX48G2", "RL48G2H", true, false, {},
         leaveAtBox<DlgTipOldVersionMessageBox>("Reminder", "btnCancel"), {}, {{"customerVersion", "1.0.4.3"}}},
        {"PCIe details", "VX17", "RL17A", false, false, {}, leaveAtDialog("DlgPCIeDetails"), clickOn("btnDeviceDetails")},
        // The construction's silent check has the same answer and shows nothing.
        {"firmware offer", "VX48G2", "RL48G2E", false, true, {}, leaveAtBox<DlgNewVersionMessageBox>("7.7.7.7"),
         clickOn("btnVX48G2FWUpdate")},
        {"firmware download", "VX48G2", "RL48G2I", false, true, {}, leaveAtDownloadOf("7.7.7.7"),
         clickOn("btnVX48G2FWUpdate")},
        {"network check before the firmware query", "VX48G2", "RL48G2J", false, true, {}, {},
         clickWhileTheProbeWaits("btnVX48G2FWUpdate")},
        {"application offer", "VX48G2", "RL48G2F", false, true, {}, leaveAtBox<DlgNewVersionMessageBox>("9.9.9"),
         clickOn("btnSoftwareUpdate")},
        {"application download", "VX48G2", "RL48G2K", false, true, {}, leaveAtDownloadOf("9.9.9"),
         clickOn("btnSoftwareUpdate")},
        {"network check before the application query", "VX48G2", "RL48G2L", false, true, {}, {},
         clickWhileTheProbeWaits("btnSoftwareUpdate")},
        // OK would close the form.
        {"closing the feedback form", "VX48G2", "RL48G2M", false, false, {}, leaveAtBox<DlgFeedbackMessageBox>("Hints"),
         inFeedbackClick("btnCancel")},
        {"feedback sent", "VX48G2", "RL48G2N", false, true, {},
         [](CaseWorld& world) {
             world.service.answer("/Capvault_support/capvault_support_api.php", ScriptedHttpServer::reply(200, "ok"));
             leaveAt<DlgFeedbackMessageBox>("Submission Complete", "btnOk", world);
         },
         inFeedbackClick("btnSend")},
        // The dialog ends with 1 as it does once a write is over.
        {"compatibility dialog after a write", "VX48G2", "RL48G2C", false, false, {},
         [](CaseWorld& world) {
             whenDialogRuns("DlgVX48G2Hdmi", [&world](QDialog& dialog) {
                 world.leave();
                 dialog.done(1);
             });
         },
         clickOn("btnVideoSetting")},
        // The VX48Pro page takes its controller again after every run of its dialog.
        {"compatibility dialog closed", "VX48Pro", "RL48PRA", false, false, {}, leaveAtDialog("DlgVX48ProHdmi"),
         clickOn("btnVideoSetting")},
        {"restore question of the compatibility dialog", "VX48G2", "RL48G2D", false, false, {},
         leaveAtBoxOfDialog<DlgEDIDMessageBox>("DlgVX48G2Hdmi", "Do you want to restore the device's default settings?",
                                               clickInDialog("btnEDIDDefault")),
         clickOn("btnVideoSetting")},
        // A loaded file ends the dialog with 1 once its box is answered.
        {"EDID file loaded in the compatibility dialog", "VX48", "RL48A1", false, false, {},
         leaveAtBoxOfDialog<DlgEDIDMessageBox>("DlgVX48Hdmi", "Resolution loaded successfully.",
                                               [](QDialog& dialog, CaseWorld& world) {
                                                   world.files.answer(world.edidFile);
                                                   click(dialog, "btnEDIDImport");
                                               }),
         clickOn("btnVideoSetting")},
        {"short EDID file in the compatibility dialog", "VX48", "RL48A2", false, false, {},
         leaveAtBoxOfDialog<DlgEDIDMessageBox>("DlgVX48Hdmi", "The file holds 100 bytes",
                                               [](QDialog& dialog, CaseWorld& world) {
                                                   world.files.answer(world.shortEdidFile);
                                                   click(dialog, "btnEDIDImport");
                                               }),
         clickOn("btnVideoSetting")},
        // The system's own file dialog, which nothing scripts.
        {"EDID file dialog of the compatibility dialog", "VX48", "RL48A3", false, false, {},
         [](CaseWorld& world) {
             FileChooser::install(nullptr);
             whenDialogRuns("DlgVX48Hdmi", [&world](QDialog& dialog) {
                 leaveAtDialog("QFileDialog")(world);
                 click(dialog, "btnEDIDImport");
                 if (dialog.isVisible())
                     QTest::keyClick(&dialog, Qt::Key_Escape);
             });
         },
         clickOn("btnVideoSetting")},
        // The phone EDID first takes the internal EDID mode, which the device is not in.
        {"phone EDID agreement", "VX48Pro", "RL48PRB", false, false, {},
         leaveAtBoxOfDialog<DlgCustomEDIDMessageBox>("DlgVX48ProHdmi", "Internal Mode", clickInDialog("ckbMobileMode")),
         clickOn("btnVideoSetting"), {{"edidMode", 4}}},
        // The device refuses the phone image.
        {"phone EDID not loaded", "VX48Pro", "RL48PRC", false, false, {},
         [](CaseWorld& world) {
             world.bench.faults().failAlways(world.serial, kPhoneTableWrite, Sim::Fault{});
             leaveAtBoxOfDialog<DlgEDIDMessageBox>("DlgVX48ProHdmi", "Sorry, failed to load due to an unknown error.",
                                                   clickInDialog("ckbMobileMode", 300))(world);
         },
         clickOn("btnVideoSetting")},
        // The phone locks on none of the candidates.
        {"phone EDID detection finding nothing", "VX48Pro", "RL48PRD", false, false, {},
         leaveAtBoxOfDialog<DlgCustomEDIDMessageBox>("DlgVX48ProHdmi", "No matching resolution found.",
                                                     clickInDialog("rbAuto", 6 * kDetectionTickMs)),
         clickOn("btnVideoSetting"), phoneEdidHeld({1920, 1080, 120}, json::array())},
        // The device keeps forcing a timing the detection never tries, whatever it is told.
        {"phone EDID detection at its time limit", "VX48Pro", "RL48PRE", false, false, {},
         [](CaseWorld& world) {
             world.bench.faults().failAlways(world.serial, kPhoneTableWrite, Sim::Fault{});
             leaveAtBoxOfDialog<DlgCustomEDIDMessageBox>("DlgVX48ProHdmi", "Close this page and reset",
                                                         clickInDialog("rbAuto", 19 * kDetectionTickMs))(world);
         },
         clickOn("btnVideoSetting"), phoneEdidHeld({2560, 1440, 144}, json::array({{1920, 1080, 120}}))},
    };
    for (const Site& site : sites) {
        if (name == QLatin1String(site.name))
            return site;
    }
    qFatal("no site %s", qPrintable(name));
}

QStackedWidget* stackedPages(const MainWindow& window)
{
    return window.findChild<QStackedWidget*>("stackedPages");
}

WidgetDeviceList* deviceList(const MainWindow& window)
{
    return window.findChild<WidgetDeviceList*>();
}

// Every signal the page can send to the window.
std::vector<std::unique_ptr<QSignalSpy>> spyOnSignals(QWidget& page)
{
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    const QMetaObject* meta = page.metaObject();
    for (int index = QWidget::staticMetaObject.methodCount(); index < meta->methodCount(); ++index) {
        const QMetaMethod method = meta->method(index);
        if (method.methodType() == QMetaMethod::Signal)
            spies.push_back(std::make_unique<QSignalSpy>(&page, method));
    }
    return spies;
}

QStringList signalsSent(const std::vector<std::unique_ptr<QSignalSpy>>& spies)
{
    QStringList sent;
    for (const auto& spy : spies) {
        if (!spy->isEmpty())
            sent << QString::fromLatin1(spy->signal());
    }
    return sent;
}

// The pages' web services, the software service's firmware answer and the product library's
// release all on the server.
void useServices(ScriptedHttpServer& service, Sim::BenchHost& host)
{
    service.answer("/", ScriptedHttpServer::reply(200, "ok"));
    service.answer("/software/software_api.php", ScriptedHttpServer::reply(200, newerFirmware(service.base())));
    NetworkEndpoints endpoints = NetworkEndpoints::closedLoopback();
    endpoints.publicSite = QString::fromLatin1(service.base());
    endpoints.softwareService = endpoints.publicSite;
    endpoints.supportService = endpoints.publicSite;
    NetworkEndpoints::setCurrent(endpoints);
    const QJsonArray releases{newerRelease(endpoints.publicSite + "/dl")};
    host.setProduct("Ordwell", {"", QJsonDocument(releases).toJson(QJsonDocument::Compact).toStdString()});
}

} // namespace

// The device a page shows leaves the bench while a modal box of the page, or of a dialog the
// page opened, is open: the window releases the page inside that box's loop. The page leaves
// the screen at once, outlives the box's loop, and is deleted once control is back in the
// window's loop; the code after the box sends nothing more for it, to the window or the device.
class TestPagesReleasedInModalLoops : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setRegionNameOverride(QStringLiteral("us"));
        keepNetworkOnLoopback();
        m_settings.writeFile("FirstExecuteProgram=false\nEndofServiceNotice=false\n");
        QVERIFY(UtilityToolSdkManager::instance()->initSdk());
        const QByteArray image = HdmiDialogFixture::bytesOf(HdmiDialogFixture::validImage());
        HdmiDialogFixture::writeTestFile(m_data.filePath(QStringLiteral("edid.bin")), image);
        HdmiDialogFixture::writeTestFile(m_data.filePath(QStringLiteral("short.bin")), image.left(100));
        DownloadTarget::setDownloadFolderOverride(m_data.path());
    }

    void cleanupTestCase() { DownloadTarget::setDownloadFolderOverride(std::nullopt); }

    // The window stopped the SDK when it closed: the lists follow the bench again while it runs.
    void cleanup()
    {
        QVERIFY(UtilityToolSdkManager::instance()->initSdk());
        m_bench.bench().host().setRunningApps({});
        m_bench.bench().faults().clear();
        CommonSettingManager::instance()->setCustomEdidVX48ProAuto(false);
        keepNetworkOnLoopback();
        for (const char* serial : {m_caseSerial, kStandInSerial}) {
            if (serial && m_bench.bench().device(serial))
                m_bench.unplug(serial);
        }
        QTRY_VERIFY(AppBench::deviceMap().isEmpty());
    }

    void thePageOutlivesTheBoxAndSendsNothingAfterIt_data()
    {
        QTest::addColumn<QString>("site");
        for (const char* site :
             {"reminder before recording", "settings page, capture application running",
              "information page, capture application running", "firmware too old for the compatibility dialog",
              "old firmware tip", "PCIe details", "firmware offer", "firmware download",
              "network check before the firmware query", "application offer", "application download",
              "network check before the application query", "closing the feedback form", "feedback sent",
              "compatibility dialog after a write", "compatibility dialog closed",
              "restore question of the compatibility dialog", "EDID file loaded in the compatibility dialog",
              "short EDID file in the compatibility dialog", "EDID file dialog of the compatibility dialog",
              "phone EDID agreement", "phone EDID not loaded", "phone EDID detection finding nothing",
              "phone EDID detection at its time limit"})
            QTest::newRow(site) << QString::fromLatin1(site);
    }

    void thePageOutlivesTheBoxAndSendsNothingAfterIt()
    {
        QFETCH(QString, site);
        const Site& shown = siteNamed(site);
        Sim::Bench& bench = m_bench.bench();
        ScriptedHttpServer service;
        if (shown.online)
            useServices(service, bench.host());
        bench.host().setRunningApps(toStrings(shown.runningApps));
        m_caseSerial = shown.serial;
        m_bench.plug(shown.model, shown.serial);
        bench.device(shown.serial)->updateState([&](json& state) { state.merge_patch(shown.state); });
        QTRY_COMPARE(AppBench::deviceMap().size(), 1);
        const QString id = AppBench::deviceMap().keys().value(0);

        ManualProgramTime timers;
        ScriptedFileChooser files;
        MainWindow window;
        WidgetDeviceList& list = *deviceList(window);
        QCOMPARE(list.currentDeviceId(), id);
        const TORV_DEVICE_TYPE model = AppBench::deviceMap().value(id);
        QWidget* page = shown.onInformationPage
                            ? list.currentPage()
                            : stackedPages(window)->widget(findModelPageSet(model)->settingsPosition());
        QVERIFY(page);
        const QPointer<QWidget> released(page);
        const auto spies = spyOnSignals(*page);
        bool left = false;
        bool heldThroughTheLoop = false;
        const Leave deviceLeaves = [&] {
            // A box the page shows by itself may come before the stand-in.
            if (!bench.device(kStandInSerial))
                arrive(timers, list);
            leave(timers, list, shown.serial);
            // The box's own loop delivers the deletes posted inside it.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            const QWidget* const held = released.data();
            heldThroughTheLoop = held && held->isHidden() && !held->parentWidget();
            for (const auto& spy : spies)
                spy->clear();
            bench.callLog().clear();
            left = true;
        };
        CaseWorld world{files,  m_data.filePath(QStringLiteral("edid.bin")), m_data.filePath(QStringLiteral("short.bin")),
                        timers, service, bench, shown.serial, deviceLeaves};
        if (shown.answer)
            shown.answer(world);
        timers.advance(MainWindow::MaskDelayMs);
        if (!left)
            arrive(timers, list);
        if (shown.open)
            shown.open(*page, world);
        QTRY_VERIFY(left);
        QVERIFY(heldThroughTheLoop);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(signalsSent(spies), QStringList());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(released.isNull());
        QCOMPARE(list.currentDeviceId(), AppBench::deviceMap().firstKey());
        QCOMPARE(HdmiDialogFixture::calls(bench, shown.serial), QStringList());
    }

private:
    static std::vector<std::string> toStrings(const QStringList& texts)
    {
        std::vector<std::string> strings;
        for (const QString& text : texts)
            strings.push_back(text.toStdString());
        return strings;
    }

    // The stand-in arrives while the window shows the case's device, which stays shown.
    void arrive(ManualProgramTime& timers, const WidgetDeviceList& list)
    {
        m_bench.plug(kStandInModel, kStandInSerial);
        QTRY_VERIFY(timers.pending(&list) > 0);
        timers.advance(WidgetDeviceList::DebounceMs);
        QCOMPARE(AppBench::deviceMap().size(), 2);
    }

    // A write the dialog announced keeps the list deaf to the bus for a while: the device
    // leaves once that window is over.
    void leave(ManualProgramTime& timers, const WidgetDeviceList& list, const char* serial)
    {
        timers.advance(WidgetDeviceList::ReenumerationBusyMs);
        m_bench.unplug(serial);
        QTRY_VERIFY(timers.pending(&list) > 0);
        timers.advance(WidgetDeviceList::DebounceMs);
    }

    SettingsFolder m_settings;
    QTemporaryDir m_data;
    const char* m_caseSerial = nullptr;
    AppBench m_bench{{}, AppBench::Time::Real, hostWithNewerRelease()};
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestPagesReleasedInModalLoops)
#include "test_pages_released_in_modal_loops.moc"
