// The longest stall of the GUI thread while a device-information page polls a bench device
// whose every command takes 20 ms (gui_stall.json), for each scenario of the table below in
// turn: the VX48G2 and VX85 pages polling, and the VX48G2 page while its mixer threads confirm
// a slider drag. Each page is built and shown first; its construction reads the device on the
// GUI thread by design and is left out. Then a heartbeat runs on the GUI thread over real time
// for the given milliseconds (default: three polls and a margin). Prints one line per scenario
// and, last, "max_stall_ms: M", the longest gap beyond the beat over all of them.

#include "StallMeter.h"

#include "pages/capture-info/WidgetVX48G2DevInfo.h"
#include "pages/capture-info/WidgetVX85DevInfo.h"
#include "services/UtilityToolSdkManager.h"
#include "shell/LanguageCatalogues.h"

#include "kytsdk/KytCore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

constexpr int kBeatMs = 2;
constexpr int kPolls = 3;
constexpr int kMarginMs = 500;
constexpr int kDefaultDurationMs = kPolls * StatePolling::kStatePeriodMs + kMarginMs;
// A drag moves the input slider one position every so often, end to end and back.
constexpr int kDragStepMs = 40;

// One page to measure: its model's path fragment, how it is built, and what the user does
// while the heartbeat runs.
struct Scenario {
    const char* name;
    const char* pidKey;
    const char* videoLabel;
    std::function<std::unique_ptr<QWidget>(const QString& deviceId)> make;
    std::function<void(QWidget& page)> during;
};

template <class Page>
std::unique_ptr<QWidget> makePage(const QString& deviceId)
{
    return std::make_unique<Page>(nullptr, deviceId);
}

// Drags the input slider from one end to the other and back as a hand would, then releases it;
// each position starts its write-verify thread.
void dragInputSlider(QWidget& page)
{
    auto* slider = page.findChild<QSlider*>(QStringLiteral("sliderHdmi"));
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

const Scenario kScenarios[] = {
    {"VX48G2 polling", "vid_d7e3&pid_b10c", "labelVX48G2VideoFormat", &makePage<WidgetVX48G2DevInfo>, {}},
    {"VX85 polling", "vid_d7e3&pid_b102", "labelVX85VideoFormat", &makePage<WidgetVX85DevInfo>, {}},
    {"VX48G2 mixer drag", "vid_d7e3&pid_b10c", "labelVX48G2VideoFormat", &makePage<WidgetVX48G2DevInfo>,
     &dragInputSlider},
};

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

// Builds and shows the page, then lets its first layout and paint through, so that the
// heartbeat starts on a settled page.
std::unique_ptr<QWidget> showPage(const Scenario& scenario, const QString& deviceId)
{
    QElapsedTimer construction;
    construction.start();
    std::unique_ptr<QWidget> page = scenario.make(deviceId);
    page->show();
    QCoreApplication::processEvents();
    std::printf("construction (left out): %lld ms\n", construction.elapsed());
    return page;
}

double measure(int durationMs)
{
    StallMeter meter(kBeatMs);
    meter.start();
    QTimer::singleShot(durationMs, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    meter.stop();
    std::printf("heartbeats: %d every %d ms over %d ms\n", meter.beats(), kBeatMs, durationMs);
    return meter.maxStallMs();
}

// What the page shows of the input, so a run that never polled shows itself.
void printSignal(const QWidget& page, const char* name)
{
    const auto* label = page.findChild<QLabel*>(QLatin1String(name));
    std::printf("%s: %s\n", name, label ? qPrintable(label->text()) : "(missing)");
}

// The longest stall of one scenario; negative when its device is not on the bench.
double run(const Scenario& scenario, int durationMs)
{
    UtilityToolSdkManager* const devices = UtilityToolSdkManager::instance();
    const QString deviceId = devices->getDeviceIdByPid(QLatin1String(scenario.pidKey));
    if (deviceId.isEmpty())
        return -1;
    std::printf("== %s\n", scenario.name);
    std::unique_ptr<QWidget> page = showPage(scenario, deviceId);
    if (scenario.during)
        scenario.during(*page);
    const double maxStallMs = measure(durationMs);
    printSignal(*page, scenario.videoLabel);
    page.reset();
    std::printf("%s max_stall_ms: %.1f\n", scenario.name, maxStallMs);
    return maxStallMs;
}

}  // namespace

int main(int argc, char* argv[])
{
    const int durationMs = durationFrom(argc, argv);
    if (durationMs == 0)
        return fail("usage: benchmark_gui_stall [duration-ms from 1 to 600000]");
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("KYTSDK_SIM_BENCH", ORDWELL_GUI_STALL_BENCH, 1);
    // A settings folder of its own, so that no user's settings are read or written.
    QTemporaryDir home;
    setenv("XDG_CONFIG_HOME", home.path().toLocal8Bit().constData(), 1);

    QApplication application(argc, argv);
    LanguageCatalogues catalogues;
    catalogues.install(LanguageCatalogues::English);
    UtilityToolSdkManager* const devices = UtilityToolSdkManager::instance();
    if (!devices->initSdk())
        return fail("the SDK did not start");
    double maxStallMs = 0;
    for (const Scenario& scenario : kScenarios) {
        const double stall = run(scenario, durationMs);
        if (stall < 0)
            return fail("the bench lacks a scenario's device");
        maxStallMs = std::max(maxStallMs, stall);
    }
    devices->closeAllControllers();
    KYTSDK::KytCore::uninit();
    std::printf("max_stall_ms: %.1f\n", maxStallMs);
    return 0;
}
