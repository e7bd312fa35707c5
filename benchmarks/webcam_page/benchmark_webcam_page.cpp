// The KM89 information page reads and writes its camera synchronously on the GUI thread, one
// request per control. This measures what the page adds to the camera's own time: a bench KM89
// whose every request takes 1 ms (webcam_page.json) is picked in the device list, and the time
// runs from the list's showing of the device (WidgetDeviceList::showDeviceInfo, right after its
// onTorvDeviceChanged) to the page's first paint. Medians of several picks.
// Prints the build time and the camera requests of the build and, last, "overhead_ratio: R",
// R = build time / (requests x per-request latency).

#include "services/UtilityToolSdkManager.h"
#include "shell/LanguageCatalogues.h"
#include "shell/WidgetDeviceList.h"

#include "kytsdk/KytCore.h"
#include "sim/Bench.h"
#include "sim/CallLog.h"
#include "sim/ProcessBench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr const char* kSerial = "KM89BENCH";
constexpr double kRequestLatencyMs = 1.0;
constexpr int kDefaultPicks = 7;
constexpr int kPickTimeoutMs = 20000;

// Stops the clock at the first paint of the page being built.
class FirstPaint : public QObject {
public:
    FirstPaint(QElapsedTimer& clock, QEventLoop& waiting) : m_clock(clock), m_waiting(waiting) {}
    qint64 paintedAtMs = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The page of an earlier pick may paint before this pick has begun.
        if (paintedAtMs < 0 && m_clock.isValid() && event->type() == QEvent::Paint
            && watched->inherits("WidgetKM89DevInfo")) {
            paintedAtMs = m_clock.elapsed();
            QTimer::singleShot(0, &m_waiting, &QEventLoop::quit);
        }
        return false;
    }

private:
    QElapsedTimer& m_clock;
    QEventLoop& m_waiting;
};

std::size_t requestsOfTheCamera()
{
    std::size_t count = 0;
    for (const Sim::CallRecord& record : Sim::processBench()->callLog().records())
        count += record.serial == kSerial ? 1 : 0;
    return count;
}

struct Pick {
    double buildMs;
    std::size_t requests;
};

// One pick of the device's row, as a click selects it; negative time when nothing painted.
Pick pickOnce(WidgetDeviceList& list)
{
    QElapsedTimer clock;
    QEventLoop waiting;
    FirstPaint painted(clock, waiting);
    std::size_t requestsBefore = 0;
    const QMetaObject::Connection started =
        QObject::connect(&list, &WidgetDeviceList::onTorvDeviceChanged, &list, [&] {
            requestsBefore = requestsOfTheCamera();
            clock.start();
        });
    qApp->installEventFilter(&painted);
    auto* strip = list.findChild<QListWidget*>(QStringLiteral("listWidgetDeviceList"));
    list.onListViewSelected(strip->model()->index(0, 0));
    QTimer::singleShot(kPickTimeoutMs, &waiting, &QEventLoop::quit);
    waiting.exec();
    qApp->removeEventFilter(&painted);
    QObject::disconnect(started);
    return {double(painted.paintedAtMs), requestsOfTheCamera() - requestsBefore};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

int fail(const char* message)
{
    std::fprintf(stderr, "%s\n", message);
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    const int picks = argc > 1 ? std::atoi(argv[1]) : kDefaultPicks;
    if (picks < 1 || picks > 100)
        return fail("usage: benchmark_webcam_page [picks from 1 to 100]");
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("KYTSDK_SIM_BENCH", ORDWELL_WEBCAM_PAGE_BENCH, 1);
    // A settings folder of its own, so that no user's settings are read or written.
    QTemporaryDir home;
    setenv("XDG_CONFIG_HOME", home.path().toLocal8Bit().constData(), 1);

    QApplication application(argc, argv);
    LanguageCatalogues catalogues;
    catalogues.install(LanguageCatalogues::English);
    if (!UtilityToolSdkManager::instance()->initSdk())
        return fail("the SDK did not start");
    if (UtilityToolSdkManager::instance()->getDeviceMap().isEmpty())
        return fail("the bench's KM89 is not recognised");
    std::vector<double> buildTimes;
    std::size_t requests = 0;
    {
        WidgetDeviceList list;
        list.resize(800, 560);
        list.show();
        QCoreApplication::processEvents();
        for (int pick = 0; pick < picks; ++pick) {
            const Pick measured = pickOnce(list);
            if (measured.buildMs < 0 || measured.requests == 0)
                return fail("the KM89 page was not built and painted");
            buildTimes.push_back(measured.buildMs);
            requests = measured.requests;
            std::printf("pick %d: %.1f ms, %zu camera requests\n", pick + 1, measured.buildMs, measured.requests);
        }
        list.shutDown();
    }
    const double buildMs = median(buildTimes);
    std::printf("build_ms: %.1f\n", buildMs);
    std::printf("camera_requests: %zu\n", requests);
    std::printf("request_latency_ms: %.1f\n", kRequestLatencyMs);
    UtilityToolSdkManager::instance()->closeAllControllers();
    KYTSDK::KytCore::uninit();
    std::printf("overhead_ratio: %.2f\n", buildMs / (double(requests) * kRequestLatencyMs));
    return 0;
}
