// The longest stall of the GUI thread while a device-information page polls a bench device
// whose every command takes 20 ms (gui_stall.json), one page after the other. Each page is
// built and shown first; its construction reads the device on the GUI thread by design and is
// left out. Then a heartbeat runs on the GUI thread over real time for the given milliseconds
// (default: three polls and a margin). Prints a line per page and, last, "max_stall_ms: M",
// the longest gap beyond the beat over the pages that poll off the GUI thread. The PCIe card
// pages read the device on the GUI thread on every tick by design: their line has no aim and
// stays out of M.

#include "StallMeter.h"

#include "pages/common/StatePolling.h"
#include "services/TorvModelTable.h"
#include "services/UtilityToolSdkManager.h"
#include "shell/LanguageCatalogues.h"
#include "shell/PageFactory.h"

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

struct MeasuredPage {
    TORV_DEVICE_TYPE type;
    const char* pageClass;
    bool aimed;  // polls off the GUI thread, so its stalls count towards the aim
};

const MeasuredPage kPages[] = {
    {TORV_DEVICE_VX48G2, "WidgetVX48G2DevInfo", true},
    {TORV_DEVICE_VX19, "WidgetVX19DevInfo", true},
    {TORV_DEVICE_VX17, "WidgetVX17DevInfo", true},
    {TORV_DEVICE_VX18, "WidgetVX18DevInfo", false},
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
std::unique_ptr<QWidget> showPage(const MeasuredPage& measured, const QString& deviceId)
{
    QElapsedTimer construction;
    construction.start();
    std::unique_ptr<QWidget> page(PageFactory::create({QLatin1String(measured.pageClass), nullptr, {deviceId}}));
    page->show();
    QCoreApplication::processEvents();
    std::printf("%s construction (left out): %lld ms\n", measured.pageClass, construction.elapsed());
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
void printSignal(const QWidget& page, const TorvModel& model)
{
    for (const QString& name : {QStringLiteral("label%1VideoFormat").arg(model.key),
                                QStringLiteral("label%1AudioFormat").arg(model.key)}) {
        const auto* label = page.findChild<QLabel*>(name);
        std::printf("%s: %s\n", qPrintable(name), label ? qPrintable(label->text()) : "(missing)");
    }
}

// The page's stall over the measured time; a negative figure when the bench lacks its device.
double measurePage(const MeasuredPage& measured, int durationMs)
{
    const TorvModel& model = *findTorvModel(measured.type);
    const QString deviceId = UtilityToolSdkManager::instance()->getDeviceIdByPid(model.identity.controllerKey);
    if (deviceId.isEmpty())
        return -1;
    std::unique_ptr<QWidget> page = showPage(measured, deviceId);
    const double maxStallMs = measure(durationMs);
    printSignal(*page, model);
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
    for (const MeasuredPage& measured : kPages) {
        const double stallMs = measurePage(measured, durationMs);
        if (stallMs < 0)
            return fail("the bench lacks a device of a measured page");
        if (measured.aimed)
            maxStallMs = std::max(maxStallMs, stallMs);
        std::printf("%s stall_ms: %.1f%s\n", measured.pageClass, stallMs,
                    measured.aimed ? "" : " (reads on the GUI thread, no aim)");
    }
    devices->closeAllControllers();
    KYTSDK::KytCore::uninit();
    std::printf("max_stall_ms: %.1f\n", maxStallMs);
    return 0;
}
