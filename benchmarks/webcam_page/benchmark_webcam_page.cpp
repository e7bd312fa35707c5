// The KM89 information page reads and writes its camera synchronously on the GUI thread, one
// request per control. This measures what the page adds to the camera's own time: a bench KM89
// whose every request takes 1 ms (webcam_page.json) is picked in the device list, and the time
// runs from the list's showing of the device (WidgetDeviceList::showDeviceInfo, right after its
// onTorvDeviceChanged) to the page's first paint. Medians of several picks.
// The bench's camera waits its latency on a clock of this program that ends each wait on time
// (a plain sleep oversleeps by the timer slack and, on a loaded machine, by the wake-up), and
// sums the time it really waited, so that the camera's own time is known.
// Prints the build time, the camera requests of the build and the camera's time, and, last,
// "overhead_ratio: R", R = build time / (requests x per-request latency).

#include "IsolatedFolders.h"

#include "services/UtilityToolSdkManager.h"
#include "shell/LanguageCatalogues.h"
#include "shell/WidgetDeviceList.h"

#include "kytsdk/KytCore.h"
#include "sim/Bench.h"
#include "sim/BenchFile.h"
#include "sim/CallLog.h"
#include "sim/ProcessBench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QListWidget>
#include <QTimer>

#include <sys/prctl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

constexpr const char* kSerial = "KM89BENCH";
constexpr double kRequestLatencyMs = 1.0;
constexpr int kDefaultPicks = 7;
constexpr int kPickTimeoutMs = 20000;

// Real time; a wait sleeps until shortly before its end and spins the rest, so that a 1 ms
// answer takes 1 ms.
class ExactClock final : public KYTSDK::Platform::Clock {
public:
    TimePoint now() const override { return std::chrono::steady_clock::now(); }

    void sleepFor(Duration duration) override
    {
        constexpr auto kSpun = std::chrono::microseconds(200);
        const TimePoint start = now();
        const TimePoint end = start + duration;
        if (duration > kSpun)
            std::this_thread::sleep_for(duration - kSpun);
        while (now() < end)
            std::this_thread::yield();
        m_waited += (now() - start).count();
    }

    // Time spent in waits so far, on every thread.
    Duration waited() const { return Duration(m_waited.load()); }

private:
    std::atomic<Duration::rep> m_waited{0};
};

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
    double cameraMs;
};

// One pick of the device's row, as a click selects it; negative time when nothing painted.
Pick pickOnce(WidgetDeviceList& list, const ExactClock& camera)
{
    QElapsedTimer clock;
    QEventLoop waiting;
    FirstPaint painted(clock, waiting);
    std::size_t requestsBefore = 0;
    ExactClock::Duration waitedBefore{};
    const QMetaObject::Connection started =
        QObject::connect(&list, &WidgetDeviceList::onTorvDeviceChanged, &list, [&] {
            requestsBefore = requestsOfTheCamera();
            waitedBefore = camera.waited();
            clock.start();
        });
    qApp->installEventFilter(&painted);
    auto* strip = list.findChild<QListWidget*>(QStringLiteral("listWidgetDeviceList"));
    list.onListViewSelected(strip->model()->index(0, 0));
    QTimer::singleShot(kPickTimeoutMs, &waiting, &QEventLoop::quit);
    waiting.exec();
    qApp->removeEventFilter(&painted);
    QObject::disconnect(started);
    const std::chrono::duration<double, std::milli> waited = camera.waited() - waitedBefore;
    return {double(painted.paintedAtMs), requestsOfTheCamera() - requestsBefore, waited.count()};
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
    // Sleeps of this process end when asked, not up to 50 us later.
    prctl(PR_SET_TIMERSLACK, 1UL);
    // Outlives the process bench, which is kept until exit.
    static ExactClock camera;
    const Sim::BenchFile file = Sim::BenchFile::read(ORDWELL_WEBCAM_PAGE_BENCH);
    auto bench = std::make_shared<Sim::Bench>(camera);
    if (!file.status().ok() || !bench->plugAll(file.devices()).ok())
        return fail("the bench file cannot be loaded");
    bench->host().describe(file.host());
    Sim::installProcessBench(bench);
    const IsolatedFolders folders;

    QApplication application(argc, argv);
    LanguageCatalogues catalogues;
    catalogues.install(LanguageCatalogues::English);
    if (!UtilityToolSdkManager::instance()->initSdk())
        return fail("the SDK did not start");
    if (UtilityToolSdkManager::instance()->getDeviceMap().isEmpty())
        return fail("the bench's KM89 is not recognised");
    std::vector<double> buildTimes;
    std::vector<double> cameraTimes;
    std::size_t requests = 0;
    {
        WidgetDeviceList list;
        list.resize(800, 560);
        list.show();
        QCoreApplication::processEvents();
        for (int pick = 0; pick < picks; ++pick) {
            const Pick measured = pickOnce(list, camera);
            if (measured.buildMs < 0 || measured.requests == 0)
                return fail("the KM89 page was not built and painted");
            buildTimes.push_back(measured.buildMs);
            cameraTimes.push_back(measured.cameraMs);
            requests = measured.requests;
            std::printf("pick %d: %.1f ms, %zu camera requests, camera %.1f ms\n", pick + 1, measured.buildMs,
                        measured.requests, measured.cameraMs);
        }
        list.shutDown();
    }
    const double buildMs = median(buildTimes);
    std::printf("build_ms: %.1f\n", buildMs);
    std::printf("camera_requests: %zu\n", requests);
    std::printf("request_latency_ms: %.1f\n", kRequestLatencyMs);
    std::printf("camera_ms: %.1f\n", median(cameraTimes));
    UtilityToolSdkManager::instance()->closeAllControllers();
    KYTSDK::KytCore::uninit();
    std::printf("overhead_ratio: %.2f\n", buildMs / (double(requests) * kRequestLatencyMs));
    return 0;
}
