// The longest stall of the GUI thread while the VX48G2 device-information page polls a bench
// device whose every command takes 20 ms (gui_stall.json). The page is built and shown first;
// its construction reads the device on the GUI thread by design and is left out. Then a
// heartbeat runs on the GUI thread over real time for the given milliseconds (default: three
// polls and a margin). The same then for the VX92 page, whose two workers poll its first two
// outputs with the source engine on. Prints, last, "max_stall_ms: M", the longest gap beyond
// the beat over both pages.

#include "StallMeter.h"

#include "pages/capture-info/WidgetVX48G2DevInfo.h"
#include "pages/capture-info/WidgetVX92DevInfo.h"
#include "services/UtilityToolSdkManager.h"
#include "shell/LanguageCatalogues.h"

#include "kytsdk/KytCore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kBeatMs = 2;
constexpr int kPolls = 3;
constexpr int kMarginMs = 500;
constexpr int kDefaultDurationMs = kPolls * StatePolling::kStatePeriodMs + kMarginMs;
const QString kPidKey = QStringLiteral("vid_d7e3&pid_b10c");
// The VX92's first two outputs, which its page polls.
const QString kVX92FirstOutput = QStringLiteral("vid_d7e3&pid_b11a");
const QString kVX92SecondOutput = QStringLiteral("vid_d7e3&pid_b11b");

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
template <class Page, class... DeviceIds>
std::unique_ptr<Page> showPage(const DeviceIds&... deviceIds)
{
    QElapsedTimer construction;
    construction.start();
    auto page = std::make_unique<Page>(nullptr, deviceIds...);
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
void printSignal(const QWidget& page, std::initializer_list<const char*> labels)
{
    for (const char* name : labels) {
        const auto* label = page.findChild<QLabel*>(QLatin1String(name));
        std::printf("%s: %s\n", name, label ? qPrintable(label->text()) : "(missing)");
    }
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
    const QString deviceId = devices->getDeviceIdByPid(kPidKey);
    if (deviceId.isEmpty())
        return fail("the bench shows no VX48G2");
    std::unique_ptr<WidgetVX48G2DevInfo> page = showPage<WidgetVX48G2DevInfo>(deviceId);
    const double vx48g2StallMs = measure(durationMs);
    printSignal(*page, {"labelVX48G2VideoFormat", "labelVX48G2AudioFormat"});
    page.reset();
    std::printf("vx48g2_max_stall_ms: %.1f\n", vx48g2StallMs);

    const QString firstOutput = devices->getDeviceIdByPid(kVX92FirstOutput);
    if (firstOutput.isEmpty())
        return fail("the bench shows no VX92");
    auto vx92 = showPage<WidgetVX92DevInfo>(firstOutput, devices->getDeviceIdByPid(kVX92SecondOutput));
    const double vx92StallMs = measure(durationMs);
    printSignal(*vx92, {"labelVX92NameA", "labelVX92VideoFormatA", "labelVX92VideoFormatB", "labelVX92VideoFormatC"});
    vx92.reset();
    std::printf("vx92_max_stall_ms: %.1f\n", vx92StallMs);
    const double maxStallMs = std::max(vx48g2StallMs, vx92StallMs);
    devices->closeAllControllers();
    KYTSDK::KytCore::uninit();
    std::printf("max_stall_ms: %.1f\n", maxStallMs);
    return 0;
}
