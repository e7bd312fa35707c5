#include "LongWait.h"
#include "PageReleaseTest.h"

#include "HdmiDialogFixture.h"
#include "ManualProgramTime.h"
#include "ScriptedFileChooser.h"
#include "ScriptedHttpServer.h"
#include "ShellTestSupport.h"

#include "online/DownloadTarget.h"
#include "services/CommonSettingManager.h"
#include "services/NetworkEndpoints.h"
#include "services/Region.h"
#include "services/TorvModelTable.h"
#include "services/UtilityToolSdkManager.h"
#include "shell/MainWindow.h"
#include "shell/ModelPageStack.h"
#include "shell/WidgetDeviceList.h"

#include "sim/Bench.h"
#include "sim/BenchDevice.h"
#include "sim/BenchHost.h"
#include "sim/FaultPlan.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaMethod>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

#include <memory>
#include <string>

namespace {

// Stands in for the shown device once it has left, so that the window shows another.
constexpr const char* kStandInModel = "VX85";
constexpr const char* kStandInSerial = "RLSTAND1";
// Every device of the cases is a box with a video and an audio source.
constexpr int kEventsPerBox = 2;
// Longer than any wait or period of a page: its state polling, its version reread, the end of
// its troubleshooting switch.
constexpr int kAnswerTimeMs = 20000;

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

std::vector<std::string> toStrings(const QStringList& texts)
{
    std::vector<std::string> strings;
    for (const QString& text : texts)
        strings.push_back(text.toStdString());
    return strings;
}

}  // namespace

PageReleaseTest::PageReleaseTest()
    : m_bench({}, AppBench::Time::Virtual, hostWithNewerRelease())
{
}

void PageReleaseTest::initTestCase()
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

void PageReleaseTest::cleanupTestCase()
{
    DownloadTarget::setDownloadFolderOverride(std::nullopt);
}

void PageReleaseTest::cleanup()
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
    QTRY_VERIFY_WITH_TIMEOUT(AppBench::deviceMap().isEmpty(), kLongWaitMs);
}

void PageReleaseTest::thePageOutlivesTheBoxAndSendsNothingAfterIt_data()
{
    QTest::addColumn<QString>("site");
    for (const PageReleaseCase& shown : cases())
        QTest::newRow(shown.name) << QString::fromLatin1(shown.name);
}

void PageReleaseTest::thePageOutlivesTheBoxAndSendsNothingAfterIt()
{
    QFETCH(QString, site);
    run(caseNamed(site));
}

const PageReleaseCase& PageReleaseTest::caseNamed(const QString& name) const
{
    for (const PageReleaseCase& shown : cases()) {
        if (name == QLatin1String(shown.name))
            return shown;
    }
    qFatal("no case %s", qPrintable(name));
}

void PageReleaseTest::run(const PageReleaseCase& shown)
{
    Sim::Bench& bench = m_bench.bench();
    ScriptedHttpServer service;
    if (shown.online)
        useServices(service, bench.host());
    bench.host().setRunningApps(toStrings(shown.runningApps));
    m_caseSerial = shown.serial;
    m_bench.plug(shown.model, shown.serial);
    bench.device(shown.serial)->updateState([&](nlohmann::json& state) { state.merge_patch(shown.state); });
    QTRY_COMPARE_WITH_TIMEOUT(AppBench::deviceMap().size(), 1, kLongWaitMs);
    const QString id = AppBench::deviceMap().keys().value(0);

    ManualProgramTime timers;
    ScriptedFileChooser files;
    MainWindow window;
    WidgetDeviceList& list = *deviceList(window);
    QCOMPARE(list.currentDeviceId(), id);
    const TORV_DEVICE_TYPE model = AppBench::deviceMap().value(id);
    QWidget* page = shown.onInformationPage ? list.currentPage()
                                            : stackedPages(window)->widget(findModelPageStack(model)->settingsPosition());
    QVERIFY(page);
    const QPointer<QWidget> released(page);
    const auto spies = spyOnSignals(*page);
    bool left = false;
    bool heldThroughTheLoop = false;
    const PageReleaseCase::Leave deviceLeaves = [&] {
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
        // The box stays open a while: whatever the released page scheduled comes due meanwhile.
        timers.advance(kAnswerTimeMs);
        left = true;
    };
    PageReleaseCase::World world{files,  m_data.filePath(QStringLiteral("edid.bin")),
                                 m_data.filePath(QStringLiteral("short.bin")),
                                 timers, service, bench, shown.serial, deviceLeaves};
    if (shown.answer)
        shown.answer(world);
    timers.advance(2000);  // the window's mask goes
    if (!left)
        arrive(timers, list);
    if (shown.open)
        shown.open(*page, world);
    QTRY_VERIFY_WITH_TIMEOUT(left, kLongWaitMs);
    QVERIFY(heldThroughTheLoop);
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), kLongWaitMs);
    // Joined, so that a failure names the signals.
    QCOMPARE(signalsSent(spies).join(QStringLiteral(", ")), QString());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(released.isNull());
    QCOMPARE(list.currentDeviceId(), AppBench::deviceMap().firstKey());
    QCOMPARE(HdmiDialogFixture::calls(bench, shown.serial), QStringList());
}

// The list handles the burst of the stand-in's sources once its debounce is over.
void PageReleaseTest::arrive(ManualProgramTime& timers, const WidgetDeviceList& list)
{
    AppBench::HotplugProbe probe;
    m_bench.plug(kStandInModel, kStandInSerial);
    QVERIFY(probe.waitForEvents(kEventsPerBox));
    QVERIFY(timers.pending(&list) > 0);
    timers.advance(AppBench::kHotplugDebounceMs);
    QCOMPARE(AppBench::deviceMap().size(), 2);
}

void PageReleaseTest::leave(ManualProgramTime& timers, const WidgetDeviceList& list, const char* serial)
{
    timers.advance(12000);  // past the list's busy window
    AppBench::HotplugProbe probe;
    m_bench.unplug(serial);
    QVERIFY(probe.waitForEvents(kEventsPerBox));
    QVERIFY(timers.pending(&list) > 0);
    timers.advance(AppBench::kHotplugDebounceMs);
}
