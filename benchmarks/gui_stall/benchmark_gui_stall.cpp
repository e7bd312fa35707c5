// The longest stall of the GUI thread while a device-information page polls a bench device
// whose every command takes 20 ms (gui_stall.json), for each scenario of the table below in
// turn; one scenario drags the VX48G2 input slider while its mixer threads confirm each
// position, and the lighting pages drag their speed slider once they have started (the VX48G2's
// write threads carry each step; its Dynamic Lighting check runs every 5000 ms); another runs the
// VX92 performance test on the unit's four streaming outputs; the settings pages record the
// troubleshooting log (the VX48G2 a fast stream, the VX92 during its per-output switch and then
// from its five ports; the VX48Pro, a raw member, and the NQ24G2, a cleaning one, a log fast
// enough that its file passes the rotation size inside the measured time), and the VX64PRO
// settings page re-reads a version it cannot read every 3000 ms. Each page is built and shown first;
// its construction reads the device on the GUI thread by design and is left out. Then a heartbeat
// runs on the GUI thread over real time for
// the given milliseconds (default: three polls and a margin); a second argument runs only the
// scenarios whose name contains it. Prints a line per scenario, the device calls the GUI
// thread made while measured, and,
// last, "max_stall_ms: M", the longest gap beyond the beat over the scenarios that poll off the
// GUI thread. The PCIe card pages and the group B pages without a worker read the device on the
// GUI thread on every tick by design, the VX64PRO settings page opens its device on it for
// each re-read, and the VX19 and card lighting pages write on it 50 ms apart: their lines have
// no aim and stay out of M.

#include "IsolatedFolders.h"
#include "StallMeter.h"

#include "pages/common/StatePolling.h"
#include "pages/lighting/LightingControlType.h"
#include "pages/lighting/LightingPageRow.h"
#include "services/NetworkEndpoints.h"
#include "services/TorvModelTable.h"
#include "services/UtilityToolSdkManager.h"
#include "shell/LanguageCatalogues.h"
#include "shell/PageFactory.h"

#include "kytsdk/KytCore.h"

#include "sim/Bench.h"
#include "sim/BenchDevice.h"
#include "sim/BenchLogPorts.h"
#include "sim/ProcessBench.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kBeatMs = 2;
constexpr int kPolls = 3;
constexpr int kMarginMs = 500;
constexpr int kDefaultDurationMs = kPolls * StatePolling::kStatePeriodMs + kMarginMs;
// A drag moves the input slider one position every so often, end to end and back.
constexpr int kDragStepMs = 40;
// The lighting pages are measured from this long after their start.
constexpr int kLightingStartMarginMs = 100;
constexpr int kBetweenChecksMs = LightingControlType::kCheckPeriodMs - 2 * kLightingStartMarginMs;
// The bench's boxes whose log ports the recording scenarios fill.
constexpr const char* kStallVX48G2 = "VX48G2STALL";
constexpr const char* kStallVX92 = "VX92STALL";
constexpr const char* kStallVX48Pro = "VX48PSTALL";
constexpr const char* kStallNQ24G2 = "NQ24G2STALL";
constexpr const char* kStallVX64PRO = "VX64PSTALL";
// Lines of log text each stream tick writes into a port: the VX48G2's fast log, and a log
// whose file passes the rotation size a few seconds after the page was built.
constexpr int kFastLogLines = 32;
constexpr int kRotatingLogLines = 128;

void dragInputSlider(QWidget& page);
void dragLightingSpeed(QWidget& page);
void startPerformanceRun(QWidget& page);
void dragHeadphoneSlider(QWidget& page);
void streamVX48G2Log(QWidget& page);
void startVX92Recording(QWidget& page);
void streamVX92Logs(QWidget& page);
void streamVX48ProLog(QWidget& page);
void streamNQ24G2Log(QWidget& page);

// One page to measure, and what the user does while the heartbeat runs.
struct Scenario {
    const char* name;
    TORV_DEVICE_TYPE type;
    const char* pageClass;
    bool aimed;  // polls off the GUI thread, so its stalls count towards the aim
    void (*during)(QWidget& page);
    int longestMs = 0;  // a shorter measured time than the run's, when not 0
};

const Scenario kScenarios[] = {
    {"VX48G2 polling", TORV_DEVICE_VX48G2, "WidgetVX48G2DevInfo", true, nullptr},
    {"VX48G2 mixer drag", TORV_DEVICE_VX48G2, "WidgetVX48G2DevInfo", true, &dragInputSlider},
    {"VX85 polling", TORV_DEVICE_VX85, "WidgetVX85DevInfo", true, nullptr},
    {"VX19 polling", TORV_DEVICE_VX19, "WidgetVX19DevInfo", true, nullptr},
    {"VX17 polling", TORV_DEVICE_VX17, "WidgetVX17DevInfo", true, nullptr},
    {"VX92 polling", TORV_DEVICE_VX92, "WidgetVX92DevInfo", true, nullptr},
    {"VX92 performance test", TORV_DEVICE_VX92, "WidgetVX92PerformanceTest", true, &startPerformanceRun},
    {"VX18 polling", TORV_DEVICE_VX18, "WidgetVX18DevInfo", false, nullptr},
    // The write threads carry the drag; the measured time ends before the next Dynamic Lighting
    // check, which reads the device on the GUI thread every 5000 ms by design: the second line.
    {"VX48G2 lighting drag", TORV_DEVICE_VX48G2, "WidgetVX48G2Rgb", true, &dragLightingSpeed, kBetweenChecksMs},
    {"VX48G2 lighting drag and checks", TORV_DEVICE_VX48G2, "WidgetVX48G2Rgb", false, &dragLightingSpeed},
    // The VX19 and the cards write their lighting on the GUI thread, 50 ms apart, by design.
    {"VX19 lighting drag", TORV_DEVICE_VX19, "WidgetVX19Rgb", false, &dragLightingSpeed},
    {"VX18 lighting drag", TORV_DEVICE_VX18, "WidgetVX18Rgb", false, &dragLightingSpeed},
    {"VX83V2 polling", TORV_DEVICE_VX83V2, "WidgetVX83V2DevInfo", true, nullptr},
    {"VX46G2 polling", TORV_DEVICE_VX46G2, "WidgetVX46G2DevInfo", true, nullptr},
    {"NQ24G2 polling", TORV_DEVICE_NQ24G2, "WidgetNQ24G2DevInfo", true, nullptr},
    {"VX83 polling", TORV_DEVICE_VX83, "WidgetVX83DevInfo", false, nullptr},
    {"NQ24 polling", TORV_DEVICE_NQ24, "WidgetNQ24DevInfo", false, nullptr},
    {"VX62 polling", TORV_DEVICE_VX62, "WidgetVX62DevInfo", false, nullptr},
    {"VX29 polling", TORV_DEVICE_VX29, "WidgetVX29DevInfo", false, nullptr},
    // The headphone thread confirms each position off the GUI thread; the page's poll does not.
    {"VX29 headphone drag", TORV_DEVICE_VX29, "WidgetVX29DevInfo", false, &dragHeadphoneSlider},
    {"VX48Pro polling", TORV_DEVICE_VX48Pro, "WidgetVX48ProDevInfo", true, nullptr},
    {"VX62G2 polling", TORV_DEVICE_VX62G2, "WidgetVX62G2DevInfo", true, nullptr},
    {"VX48 polling", TORV_DEVICE_VX48, "WidgetVX48DevInfo", false, nullptr},
    // The settings pages' log recording: a box whose output is on when its page is built records
    // a fast stream; the VX92 switches its outputs one after the other, then records five ports.
    {"VX48G2 settings recording a fast log", TORV_DEVICE_VX48G2, "WidgetVX48G2Settings", true, &streamVX48G2Log},
    // Each 150 ms step of the switch reads and writes one output on the GUI thread, by design.
    {"VX92 settings per-output switch", TORV_DEVICE_VX92, "WidgetVX92Settings", false, &startVX92Recording},
    {"VX92 settings recording five ports", TORV_DEVICE_VX92, "WidgetVX92Settings", true, &streamVX92Logs},
    // Group B boxes record on the GUI thread too: each chunk read, decoded, written and, past
    // the rotation size, a new file started and the oldest removed.
    {"VX48Pro settings recording rotating files", TORV_DEVICE_VX48Pro, "WidgetVX48ProSettings", true,
     &streamVX48ProLog},
    {"NQ24G2 settings recording rotating files", TORV_DEVICE_NQ24G2, "WidgetNQ24G2Settings", true,
     &streamNQ24G2Log},
    // Every 3000 ms the page opens the device again on the GUI thread, by design, and asks for
    // the version, which fails at once: each re-read waits for one open of the device.
    {"VX64PRO settings re-reading its version", TORV_DEVICE_VX64PRO, "WidgetVX64PROSettings", false, nullptr},
};

// Lets the page run before the heartbeat starts.
void waitOutsideTheMeasurement(int ms)
{
    QEventLoop wait;
    QTimer::singleShot(ms, &wait, &QEventLoop::quit);
    wait.exec();
}

// Drags a slider from one end to the other and back as a hand would, then releases it.
void dragSlider(QWidget& page, const QString& name)
{
    auto* slider = page.findChild<QSlider*>(name);
    if (!slider)
        return;
    auto* drag = new QTimer(&page);
    auto step = std::make_shared<int>(0);
    QObject::connect(drag, &QTimer::timeout, &page, [slider, drag, step] {
        const int span = slider->maximum() - slider->minimum();
        const int at = *step <= span ? span - *step : *step - span;
        slider->setValue(slider->minimum() + at);
        if (++*step > 2 * span) {
            drag->stop();
            emit slider->sliderReleased();
        }
    });
    drag->start(kDragStepMs);
}

// Each position of the input slider starts its write-verify thread.
void dragInputSlider(QWidget& page)
{
    dragSlider(page, QStringLiteral("sliderHdmi"));
}

// The lighting page starts before the measurement (its start reads the device on the GUI
// thread by design, like a construction; its controls are connected then, and the Dynamic
// Lighting check runs every 5000 ms); then the speed slider is dragged: each step is one write.
void dragLightingSpeed(QWidget& page)
{
    for (const LightingPageRow& row : LightingPageRow::table()) {
        if (page.objectName() == QString::fromLatin1(row.pageClass()))
            waitOutsideTheMeasurement(row.startDelayMs + kLightingStartMarginMs);
    }
    dragSlider(page, QStringLiteral("sliderSpeed"));
}

// A run of the performance test: four meters read the unit's four outputs for about 7 s.
void startPerformanceRun(QWidget& page)
{
    if (auto* start = page.findChild<QPushButton*>(QStringLiteral("btnStartTest")))
        start->click();
}

void dragHeadphoneSlider(QWidget& page)
{
    dragSlider(page, QStringLiteral("sliderHeadphone"));
}

// Answers the reminder that a start shows modally, once its loop runs, and presses Start.
void pressStart(QWidget& page)
{
    auto* start = page.findChild<QPushButton*>(QStringLiteral("btnStart"));
    if (!start)
        return;
    auto* answer = new QTimer(&page);
    QObject::connect(answer, &QTimer::timeout, &page, [answer] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            answer->deleteLater();
            modal->close();
        }
    });
    answer->start(0);
    start->click();
}

// Writes a chunk of log text into each port every period, as a device that logs fast would.
void streamInto(QWidget& page, const char* serial, std::vector<std::uint16_t> productIds, int lines)
{
    constexpr int kPeriodMs = 1;
    static const std::string line = "rtk: video timing 3840x2160p60 locked, audio 48000 Hz stable\n\r\t";
    auto* stream = new QTimer(&page);
    QObject::connect(stream, &QTimer::timeout, &page, [serial, productIds, lines] {
        const std::shared_ptr<Sim::Bench> bench = Sim::processBench();
        std::string chunk;
        for (int repeat = 0; repeat < lines; ++repeat)
            chunk += line;
        for (const std::uint16_t productId : productIds)
            bench->logPorts().write(serial, productId, Sim::Bytes(chunk.begin(), chunk.end()));
    });
    stream->start(kPeriodMs);
}

// The box's output was switched on before the page was built, so the page records at once.
void streamVX48G2Log(QWidget& page)
{
    streamInto(page, kStallVX48G2, {0xb10c}, kFastLogLines);
}

void streamVX48ProLog(QWidget& page)
{
    streamInto(page, kStallVX48Pro, {0xb10a}, kRotatingLogLines);
}

void streamNQ24G2Log(QWidget& page)
{
    streamInto(page, kStallNQ24G2, {0xb10b}, kRotatingLogLines);
}

void startVX92Recording(QWidget& page)
{
    pressStart(page);
}

// The switch and the please-wait time pass before the measurement; then five ports stream.
void streamVX92Logs(QWidget& page)
{
    constexpr int kSwitchedMs = 16000;
    pressStart(page);
    waitOutsideTheMeasurement(kSwitchedMs);
    streamInto(page, kStallVX92, {0xb11a, 0xb11b, 0xb11c, 0xb11d, Sim::BenchLogPorts::kMicrocontrollerProductId},
               kFastLogLines);
}

// The measured time from the first argument; 0 when it is not a positive whole number.
int durationFrom(int argc, char* argv[])
{
    if (argc < 2)
        return kDefaultDurationMs;
    char* end = nullptr;
    const long value = std::strtol(argv[1], &end, 10);
    return (*end == '\0' && value > 0 && value <= 600000) ? int(value) : 0;
}

int fail(const char* message)
{
    std::fprintf(stderr, "%s\n", message);
    return 1;
}

// The ids the page's constructor takes: the VX92's first two outputs, else the controller's
// device. Empty when the bench lacks one.
QStringList deviceIdsOf(const TorvModel& model)
{
    const QStringList keys = model.identity.outputKeys.isEmpty() ? QStringList{model.identity.controllerKey}
                                                                 : model.identity.outputKeys.mid(0, 2);
    QStringList ids;
    for (const QString& key : keys) {
        const QString id = UtilityToolSdkManager::instance()->getDeviceIdByPid(key);
        if (id.isEmpty())
            return {};
        ids << id;
    }
    return ids;
}

// Builds and shows the page, then lets its first layout and paint through, so that the
// heartbeat starts on a settled page.
std::unique_ptr<QWidget> showPage(const Scenario& scenario, const QStringList& deviceIds)
{
    QElapsedTimer construction;
    construction.start();
    std::unique_ptr<QWidget> page(PageFactory::create({QLatin1String(scenario.pageClass), nullptr, deviceIds}));
    page->show();
    QCoreApplication::processEvents();
    std::printf("%s construction (left out): %lld ms\n", scenario.name, construction.elapsed());
    return page;
}

// The device calls the GUI thread made since the call log was last cleared, by call kind: a
// stall of some multiple of the bench's 20 ms comes from one of these.
void printGuiThreadCalls(const Scenario& scenario)
{
    const std::shared_ptr<Sim::Bench> bench = Sim::processBench();
    if (!bench)
        return;
    std::map<std::string, int> calls;
    for (const Sim::CallRecord& record : bench->callLog().records()) {
        if (record.thread == std::this_thread::get_id())
            ++calls[record.callKind];
    }
    std::printf("%s GUI-thread device calls:", scenario.name);
    for (const auto& [kind, count] : calls)
        std::printf(" %s x%d", kind.c_str(), count);
    std::printf("%s\n", calls.empty() ? " none" : "");
}

void clearCallLog()
{
    if (const std::shared_ptr<Sim::Bench> bench = Sim::processBench())
        bench->callLog().clear();
}

double measure(int durationMs)
{
    StallMeter meter(kBeatMs);
    meter.start();
    QTimer::singleShot(durationMs, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    meter.stop();
    std::printf("heartbeats: %d every %d ms over %d ms; the longest stall ended at %lld ms\n", meter.beats(), kBeatMs,
                durationMs, meter.maxStallAtMs());
    return meter.maxStallMs();
}

// What the page shows of the input, so a run that never polled or measured shows itself.
void printSignal(const QWidget& page, const TorvModel& model)
{
    // The performance test shows the measured Mbit/s instead.
    if (const auto* speed = page.findChild<QLabel*>(QStringLiteral("lblSpeedResult"))) {
        std::printf("lblSpeedResult: %s\n", qPrintable(speed->text()));
        return;
    }
    const QString suffix = model.identity.outputKeys.isEmpty() ? QString() : QStringLiteral("A");
    for (const QString& name : {QStringLiteral("label%1VideoFormat%2").arg(model.key, suffix),
                                QStringLiteral("label%1AudioFormat%2").arg(model.key, suffix)}) {
        const auto* label = page.findChild<QLabel*>(name);
        std::printf("%s: %s\n", qPrintable(name), label ? qPrintable(label->text()) : "(missing)");
    }
}

// The box whose output is on when its recording page is built; null for the other scenarios.
const char* recordingBoxOf(const Scenario& scenario)
{
    if (scenario.during == &streamVX48G2Log)
        return kStallVX48G2;
    if (scenario.during == &streamVX48ProLog)
        return kStallVX48Pro;
    if (scenario.during == &streamNQ24G2Log)
        return kStallNQ24G2;
    return nullptr;
}

// The device as the scenario needs it before its page is built: a recording box with its
// output on, so that the page records at once; a VX64PRO whose version cannot be read, so that
// its page re-reads it.
void prepareDevice(const Scenario& scenario)
{
    const std::shared_ptr<Sim::Bench> bench = Sim::processBench();
    if (const char* box = recordingBoxOf(scenario))
        bench->device(box)->updateState([](nlohmann::json& state) { state["cdc"] = 1; });
    if (scenario.type == TORV_DEVICE_VX64PRO)
        bench->faults().failAlways(kStallVX64PRO, "hid.feature.send", {});
}

// The log files of the model's recordings, per port folder, so that a rotation shows itself:
// past the rotation size a new file starts and only the four newest older ones stay.
void printLogFiles(const Scenario& scenario, const TorvModel& model)
{
    if (!recordingBoxOf(scenario))
        return;
    const QDir data(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const QStringList folders{model.key + QStringLiteral("_*")};
    for (const QFileInfo& folder : data.entryInfoList(folders, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        qint64 bytes = 0;
        const QFileInfoList files = QDir(folder.filePath()).entryInfoList({QStringLiteral("*.log")}, QDir::Files);
        for (const QFileInfo& file : files)
            bytes += file.size();
        std::printf("%s log folder %s: %lld files, %lld bytes\n", scenario.name, qPrintable(folder.fileName()),
                    static_cast<long long>(files.size()), static_cast<long long>(bytes));
    }
}

// The scenario's stall over the measured time; a negative figure when the bench lacks its device.
double run(const Scenario& scenario, int durationMs)
{
    const TorvModel& model = torvModelOf(scenario.type);
    const QStringList deviceIds = deviceIdsOf(model);
    if (deviceIds.isEmpty())
        return -1;
    prepareDevice(scenario);
    std::unique_ptr<QWidget> page = showPage(scenario, deviceIds);
    if (scenario.during)
        scenario.during(*page);
    clearCallLog();
    const double maxStallMs =
        measure(scenario.longestMs > 0 ? std::min(durationMs, scenario.longestMs) : durationMs);
    printSignal(*page, model);
    printGuiThreadCalls(scenario);
    printLogFiles(scenario, model);
    return maxStallMs;
}

}  // namespace

int main(int argc, char* argv[])
{
    const int durationMs = durationFrom(argc, argv);
    if (durationMs == 0)
        return fail("usage: benchmark_gui_stall [duration-ms from 1 to 600000 [scenario name part]]");
    const char* const only = argc > 2 ? argv[2] : "";
    // A run of every scenario takes minutes: each line goes out as it is printed, also into a
    // pipe or a file, so a run stopped early keeps what it measured.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("KYTSDK_SIM_BENCH", ORDWELL_GUI_STALL_BENCH, 1);
    // Settings and recordings too go into folders of the benchmark's own.
    const IsolatedFolders folders;

    QApplication application(argc, argv);
    // The settings pages check the network when they are made.
    NetworkEndpoints::setCurrent(NetworkEndpoints::closedLoopback());
    LanguageCatalogues catalogues;
    catalogues.install(LanguageCatalogues::English);
    UtilityToolSdkManager* const devices = UtilityToolSdkManager::instance();
    if (!devices->initSdk())
        return fail("the SDK did not start");
    double maxStallMs = 0;
    for (const Scenario& scenario : kScenarios) {
        if (std::strstr(scenario.name, only) == nullptr)
            continue;
        const double stallMs = run(scenario, durationMs);
        if (stallMs < 0)
            return fail("the bench lacks a device of a measured page");
        if (scenario.aimed)
            maxStallMs = std::max(maxStallMs, stallMs);
        std::printf("%s stall_ms: %.1f%s\n", scenario.name, stallMs,
                    scenario.aimed ? "" : " (reads on the GUI thread, no aim)");
    }
    devices->closeAllControllers();
    KYTSDK::KytCore::uninit();
    std::printf("max_stall_ms: %.1f\n", maxStallMs);
    return 0;
}
