#include "LongWait.h"

#include "tools/FramePacedStreams.h"
#include "tools/FramePacedTime.h"

#include "ManualProgramTime.h"

#include "pages/performance-test/UsbSpeedTest.h"
#include "platform/PageTimer.h"
#include "platform/sim/SimProgramTime.h"
#include "shared/CaptureNodeNames.h"

#include "sim/Bench.h"
#include "sim/BenchDiscovery.h"
#include "sim/ModelCatalog.h"

#include <QtTest>

#include <gst/gst.h>
#include <nlohmann/json.hpp>

#include <thread>

using namespace std::chrono_literals;

namespace {

using Duration = KYTSDK::Platform::Clock::Duration;

// The time a new paced thread reads after each of the waits, from its first reading; between
// the waits it is held up on the real clock as a loaded machine would hold it.
Duration pacedElapsed(FramePacedTime& time, const QList<int>& waitsMs)
{
    Duration elapsed{};
    std::thread paced([&] {
        FramePacedTime::paceThisThread();
        const FramePacedTime::TimePoint start = time.now();
        for (int ms : waitsMs) {
            time.sleepFor(std::chrono::milliseconds(ms));
            std::this_thread::sleep_for(3ms);
        }
        elapsed = time.now() - start;
    });
    paced.join();
    return elapsed;
}

// The name discovery gives a bench device's first video output.
QString outputName(Sim::Bench& bench, const std::string& serial)
{
    const std::vector<Sim::BenchDiscovery::VideoNode> nodes = bench.discovery().videoNodes();
    std::vector<KYTSDK::Platform::CaptureNode> named;
    for (const Sim::BenchDiscovery::VideoNode& node : nodes)
        named.push_back({node.cardName, node.busInfo});
    const std::vector<std::string> names = KYTSDK::Platform::captureNodeNames(named);
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        if (nodes[index].serial == serial)
            return QString::fromStdString(names[index]);
    }
    return {};
}

} // namespace

class TestFramePacedTime : public QObject {
    Q_OBJECT

private slots:
    // The bench shows its video outputs as GStreamer devices.
    void initTestCase() { gst_init(nullptr, nullptr); }

    // A paced thread's time moves by what it waits and by nothing else.
    void aPacedThreadsTimeIsTheSumOfItsWaits_data()
    {
        QTest::addColumn<QList<int>>("waitsMs");
        QTest::addColumn<int>("elapsedUs");
        QTest::newRow("three frames of 33 ms") << QList<int>{33, 33, 33} << 99'000;
        QTest::newRow("a read time-out and a frame of 50 ms") << QList<int>{100, 50} << 150'000;
        QTest::newRow("no wait") << QList<int>{} << 0;
    }

    void aPacedThreadsTimeIsTheSumOfItsWaits()
    {
        QFETCH(QList<int>, waitsMs);
        QFETCH(int, elapsedUs);
        ManualProgramTime program;
        FramePacedTime time(program);
        QCOMPARE(std::chrono::duration_cast<std::chrono::microseconds>(pacedElapsed(time, waitsMs)).count(),
                 elapsedUs);
    }

    // The other threads read the program's time as it is.
    void anotherThreadReadsTheProgramsTime()
    {
        ManualProgramTime program;
        FramePacedTime time(program);
        QCOMPARE(&ProgramTime::current(), static_cast<ProgramTime*>(&time));
        const FramePacedTime::TimePoint before = time.now();
        program.advance(250);
        QCOMPARE(time.now() - before, Duration(250ms));
        time.sleepFor(1ms);
        QCOMPARE(time.now() - before, Duration(250ms));
    }

    // A page's start delay counts until it has run or is cancelled, for the page and for what
    // lies above it; a page timer's period never does.
    void oneOffWaitsArePendingUntilTheyRun_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<bool>("pendingBefore");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<bool>("pendingAfter");
        QTest::newRow("the page's own, run") << "page" << true << false << false;
        QTest::newRow("a part's of the page, run") << "part" << true << false << false;
        QTest::newRow("the page's own, cancelled") << "page" << true << true << false;
        QTest::newRow("a page timer's period") << "timer" << false << false << false;
        QTest::newRow("another page's") << "other" << false << false << false;
    }

    void oneOffWaitsArePendingUntilTheyRun()
    {
        QFETCH(QString, context);
        QFETCH(bool, pendingBefore);
        QFETCH(bool, cancel);
        QFETCH(bool, pendingAfter);
        ManualProgramTime program;
        FramePacedTime time(program);
        QObject page;
        QObject other;
        auto* part = new QObject(&page);
        auto* timer = new PageTimer(&page);
        QObject* contexts[] = {&page, part, timer, &other};
        const QStringList names = {"page", "part", "timer", "other"};
        bool ran = false;
        QObject* wait = time.startSingleShot(1500, contexts[names.indexOf(context)], [&ran] { ran = true; });
        QCOMPARE(time.oneOffWaitsPending(page), pendingBefore);
        if (cancel)
            delete wait;
        program.advance(1500);
        QCOMPARE(ran, !cancel);
        QCOMPARE(time.oneOffWaitsPending(page), pendingAfter);
    }

    // The demo VX92's first output streams 4K NV12 at 30 frames a second: 12,441,600 bytes a
    // frame, and a window of a second closes after 31 frames, at 1,033 ms. The rate published is
    // exactly 385,689,600 bytes over 1.033 s however late the meter's thread runs.
    void theMeterPublishesTheStreamsOwnRate()
    {
        const auto bench = std::make_shared<Sim::Bench>(KYTSDK::Platform::Clock::system());
        Sim::DeviceDescription unit;
        unit.model = *Sim::ModelCatalog::findByName("VX92");
        unit.serial = "V92PACED";
        unit.usbProductIds = {0xb11a};
        unit.state = {{"videoStreams",
                       {{"b11a", {{"types", {{{"format", "NV12"}, {"width", 3840}, {"height", 2160}, {"rate", {30, 1}}}}}}}}}};
        QVERIFY(bench->plug(unit).ok());
        SimProgramTime program(bench);
        FramePacedTime time(program);
        FramePacedStreams streams(bench, time);
        UsbSpeedTest meter;
        meter.setDeviceName(outputName(*bench, unit.serial));
        meter.start();
        QTRY_VERIFY_WITH_TIMEOUT(meter.getSpeed() > 0, kLongWaitMs);
        meter.stop();
        QCOMPARE(meter.getSpeed(), 373'368'441);
    }
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestFramePacedTime)
#include "test_frame_paced_time.moc"
