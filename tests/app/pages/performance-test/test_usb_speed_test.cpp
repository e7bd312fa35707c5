#include "LongWait.h"

#include "pages/performance-test/UsbSpeedTest.h"
#include "platform/sim/SimProgramTime.h"
#include "platform/sim/SimVideoStreams.h"
#include "shared/CaptureNodeNames.h"

#include "sim/Bench.h"
#include "sim/BenchDiscovery.h"
#include "sim/ModelCatalog.h"
#include "sim/VirtualClock.h"

#include <QLoggingCategory>
#include <QMutex>
#include <QtTest>

#include <gst/gst.h>
#include <nlohmann/json.hpp>

#include <future>
#include <limits>

using nlohmann::json;
using namespace std::chrono_literals;

namespace {

constexpr std::uint16_t kOutputA = 0xb11a;

// The meter's debug lines, from whichever thread wrote them.
QMutex messagesMutex;
QStringList messages;

void keepMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    const QMutexLocker lock(&messagesMutex);
    messages << message;
}

QStringList keptMessages()
{
    const QMutexLocker lock(&messagesMutex);
    return messages;
}

json type(const char* format, int width, int height, int numerator, int denominator)
{
    return {{"format", format}, {"width", width}, {"height", height}, {"rate", {numerator, denominator}}};
}

// A meter and the bench it measures, on a clock of the test's: the bench's streams are paced on
// it and the meter reads its time from it.
class MeterBench {
public:
    explicit MeterBench(Sim::VirtualClock::Mode mode)
        : m_clock(mode)
        , m_bench(std::make_shared<Sim::Bench>(m_clock))
        , m_streams(m_bench)
        , m_time(m_bench)
    {
        VideoStreams::install(&m_streams);
        ProgramTime::install(&m_time);
    }

    ~MeterBench()
    {
        VideoStreams::install(nullptr);
        ProgramTime::install(nullptr);
    }

    // A VX92 whose outputs stream as scripted, by output ("b11a").
    void plug(const char* serial, const std::vector<std::uint16_t>& outputs, const json& streams)
    {
        Sim::DeviceDescription unit;
        unit.model = *Sim::ModelCatalog::findByName("VX92");
        unit.serial = serial;
        unit.usbProductIds = outputs;
        unit.state = {{"videoStreams", streams}};
        QVERIFY(m_bench->plug(unit).ok());
    }

    // The name discovery gives the output.
    QString nameOf(const char* serial, std::uint16_t output)
    {
        const auto nodes = m_bench->discovery().videoNodes();
        std::vector<KYTSDK::Platform::CaptureNode> named;
        for (const auto& node : nodes)
            named.push_back({node.cardName, node.busInfo});
        const std::vector<std::string> names = KYTSDK::Platform::captureNodeNames(named);
        for (std::size_t index = 0; index < nodes.size(); ++index) {
            if (nodes[index].serial == serial && nodes[index].productId == output)
                return QString::fromStdString(names[index]);
        }
        qFatal("no such output");
    }

    Sim::VirtualClock& clock() { return m_clock; }
    Sim::Bench& bench() { return *m_bench; }

private:
    Sim::VirtualClock m_clock;
    std::shared_ptr<Sim::Bench> m_bench;
    SimVideoStreams m_streams;
    SimProgramTime m_time;
};

// Starts the meter and stops it again: its worker chooses the type before its first read.
void startAndStop(UsbSpeedTest& meter, const QString& name)
{
    meter.setDeviceName(name);
    meter.start();
    meter.stop();
}

} // namespace

class TestUsbSpeedTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        gst_init(nullptr, nullptr);
        QLoggingCategory::setFilterRules(QStringLiteral("ordwell.pages.performance.debug=true"));
    }

    void init()
    {
        const QMutexLocker lock(&messagesMutex);
        messages.clear();
    }

    // The type the meter measures in: the highest byte rate among the types the output also
    // announces, NV12 and YUY2 only.
    void theMostDemandingAnnouncedTypeIsChosen_data()
    {
        QTest::addColumn<json>("types");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("4K NV12 at 30 beats 1080p YUY2 at 60")
            << json{type("YUY2", 1920, 1080, 60, 1), type("NV12", 3840, 2160, 30, 1)} << "3840x2160 (NV12)";
        QTest::newRow("equal bandwidth keeps the earlier type")
            << json{type("YUY2", 1920, 1080, 40, 1), type("NV12", 2560, 1440, 30, 1)} << "1920x1080 (YUY2)";
        json unannounced = type("NV12", 3840, 2160, 30, 1);
        unannounced["announced"] = false;
        QTest::newRow("a type the format list lacks is skipped")
            << json{unannounced, type("YUY2", 1920, 1080, 60, 1)} << "1920x1080 (YUY2)";
        QTest::newRow("59.94 matches a frame time of 166,833")
            << json{type("NV12", 1920, 1080, 60000, 1001)} << "1920x1080 (NV12)";
        QTest::newRow("MJPEG and RGB are never chosen")
            << json{type("MJPG", 3840, 2160, 60, 1), type("RGB3", 3840, 2160, 60, 1), type("YUY2", 640, 480, 30, 1)}
            << "640x480 (YUY2)";
        json sizeless = {{"format", "NV12"}, {"rate", {60, 1}}};
        QTest::newRow("a type without a size is skipped")
            << json{sizeless, type("YUY2", 1280, 720, 30, 1)} << "1280x720 (YUY2)";
        // 30.01 announced (frame time 333,222) and 30 delivered: rounded to two decimals the
        // two are 0.01 apart, which is another format.
        json announcedOnly = type("NV12", 1920, 1080, 3001, 100);
        announcedOnly["native"] = false;
        json deliveredOnly = type("NV12", 1920, 1080, 30, 1);
        deliveredOnly["announced"] = false;
        QTest::newRow("the fps tolerance is strict at 0.01") << json{announcedOnly, deliveredOnly} << QString();
        QTest::newRow("nothing uncompressed: the reader keeps its type") << json{type("MJPG", 1920, 1080, 60, 1)}
                                                                         << QString();
    }

    void theMostDemandingAnnouncedTypeIsChosen()
    {
        QFETCH(json, types);
        QFETCH(QString, chosen);
        MeterBench bench(Sim::VirtualClock::Mode::AutoAdvance);
        bench.plug("V92TYPE", {kOutputA}, {{"b11a", {{"types", types}, {"stallAfterFrames", 0}}}});
        UsbSpeedTest meter;
        const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
        startAndStop(meter, bench.nameOf("V92TYPE", kOutputA));
        qInstallMessageHandler(previous);
        const QStringList lines = keptMessages().filter(QStringLiteral("Current : "));
        QCOMPARE(lines, chosen.isEmpty() ? QStringList() : QStringList{"Current : " + chosen});
    }

    // What a window publishes: bytes over whole milliseconds, nothing before the first second,
    // saturation, and the last value kept after the stream fails.
    void windowsPublishTheirRate_data()
    {
        QTest::addColumn<json>("script");
        QTest::addColumn<int>("frames");
        QTest::addColumn<double>("periodMs");
        QTest::addColumn<int>("speed");
        const json uhd = json{type("NV12", 3840, 2160, 30, 1)};
        QTest::newRow("1.0004 s counts as 1000 ms")
            << json{{"types", uhd}, {"frameBytes", 500'000'000}, {"framePeriodMs", 1000.4}, {"failAfterFrames", 1}}
            << 1 << 1000.4 << 500'000'000;
        QTest::newRow("no window before a whole second")
            << json{{"types", uhd}, {"frameBytes", 1000}, {"framePeriodMs", 100}, {"failAfterFrames", 9}} << 9
            << 100.0 << 0;
        QTest::newRow("a failed read keeps the last window")
            << json{{"types", uhd}, {"frameBytes", 1000}, {"framePeriodMs", 100}, {"failAfterFrames", 15}} << 15
            << 100.0 << 10'000;
        QTest::newRow("a rate beyond 32 bits saturates")
            << json{{"types", uhd}, {"frameBytes", 4'000'000'000LL}, {"framePeriodMs", 1000}, {"failAfterFrames", 1}}
            << 1 << 1000.0 << std::numeric_limits<int>::max();
        QTest::newRow("the chosen type's frame size by default")
            << json{{"types", uhd}, {"framePeriodMs", 1000}, {"failAfterFrames", 1}} << 1 << 1000.0
            << 3840 * 2160 * 3 / 2;
    }

    void windowsPublishTheirRate()
    {
        QFETCH(json, script);
        QFETCH(int, frames);
        QFETCH(double, periodMs);
        QFETCH(int, speed);
        MeterBench bench(Sim::VirtualClock::Mode::Manual);
        bench.plug("V92RATE", {kOutputA}, {{"b11a", script}});
        UsbSpeedTest meter;
        QCOMPARE(meter.getSpeed(), 0);
        meter.setDeviceName(bench.nameOf("V92RATE", kOutputA));
        meter.start();
        const auto period = std::chrono::duration_cast<Sim::VirtualClock::Duration>(
            std::chrono::duration<double, std::milli>(periodMs));
        for (int frame = 1; frame <= frames; ++frame) {
            bench.clock().waitUntilSlept(period * frame);
            bench.clock().advance(period);
        }
        // The read after the last frame fails at once: the worker ends by itself.
        meter.stop();
        QCOMPARE(meter.getSpeed(), speed);
        // Stopped again, without a worker: at once, the value kept.
        meter.stop();
        QCOMPARE(meter.getSpeed(), speed);
    }

    // A second with frames, then a second in which the output sends nothing: 0 is published.
    void aWindowWithoutSamplesPublishesZero()
    {
        MeterBench bench(Sim::VirtualClock::Mode::Manual);
        bench.plug("V92GAP", {kOutputA},
                   {{"b11a", {{"types", {type("NV12", 3840, 2160, 30, 1)}}, {"frameBytes", 7000},
                              {"framePeriodMs", 1000}, {"stallAfterFrames", 1}}}});
        UsbSpeedTest meter;
        meter.setDeviceName(bench.nameOf("V92GAP", kOutputA));
        meter.start();
        bench.clock().waitForSleepers(1);
        bench.clock().advance(1000ms);
        bench.clock().waitUntilSlept(1100ms);
        bench.clock().waitForSleepers(1);
        QCOMPARE(meter.getSpeed(), 7000);
        for (int gap = 0; gap < 10; ++gap) {
            bench.clock().advance(100ms);
            bench.clock().waitUntilSlept(1100ms + 100ms * (gap + 1));
            bench.clock().waitForSleepers(1);
        }
        QCOMPARE(meter.getSpeed(), 0);
        QVERIFY(stopWithinOneTimeOut(bench.clock(), {&meter}));
    }

    // Unplugged mid-run: the worker ends and the last window's value stays.
    void anUnplugKeepsTheLastValue()
    {
        MeterBench bench(Sim::VirtualClock::Mode::Manual);
        bench.plug("V92GONE", {kOutputA},
                   {{"b11a", {{"types", {type("NV12", 3840, 2160, 30, 1)}}, {"frameBytes", 9000},
                              {"framePeriodMs", 1000}}}});
        UsbSpeedTest meter;
        meter.setDeviceName(bench.nameOf("V92GONE", kOutputA));
        meter.start();
        bench.clock().waitForSleepers(1);
        bench.clock().advance(1000ms);
        bench.clock().waitUntilSlept(2000ms);
        bench.clock().waitForSleepers(1);
        QVERIFY(bench.bench().unplug("V92GONE").ok());
        bench.clock().advance(1000ms);
        meter.stop();
        QCOMPARE(meter.getSpeed(), 9000);
    }

    // An output that sends nothing keeps each read waiting its time-out: a stop returns within
    // one, and four stalled meters asked first and joined after stop within about one in all.
    void stalledMetersStopWithinOneTimeOut_data()
    {
        QTest::addColumn<int>("meters");
        QTest::newRow("one") << 1;
        QTest::newRow("four") << 4;
    }

    void stalledMetersStopWithinOneTimeOut()
    {
        QFETCH(int, meters);
        MeterBench bench(Sim::VirtualClock::Mode::Manual);
        const std::vector<std::uint16_t> outputs{0xb11a, 0xb11b, 0xb11c, 0xb11d};
        json streams;
        for (std::uint16_t output : outputs)
            streams[QString::number(output, 16).toStdString()] = {{"types", {type("NV12", 3840, 2160, 30, 1)}},
                                                                  {"stallAfterFrames", 0}};
        bench.plug("V92STALL", outputs, streams);
        std::vector<std::unique_ptr<UsbSpeedTest>> owned;
        std::vector<UsbSpeedTest*> stalled;
        for (int index = 0; index < meters; ++index) {
            owned.push_back(std::make_unique<UsbSpeedTest>());
            owned.back()->setDeviceName(bench.nameOf("V92STALL", outputs[std::size_t(index)]));
            owned.back()->start();
            stalled.push_back(owned.back().get());
        }
        bench.clock().waitForSleepers(meters);
        QVERIFY(stopWithinOneTimeOut(bench.clock(), stalled));
        for (UsbSpeedTest* meter : stalled)
            QCOMPARE(meter->getSpeed(), 0);
    }

private:
    // Asks every meter to stop, then stops each on a thread of its own and moves the clock on by
    // one read time-out: with every stop asked first, that one time-out ends them all.
    static bool stopWithinOneTimeOut(Sim::VirtualClock& clock, const std::vector<UsbSpeedTest*>& meters)
    {
        for (UsbSpeedTest* meter : meters)
            meter->requestStop();
        auto stopped = std::async(std::launch::async, [&] {
            for (UsbSpeedTest* meter : meters)
                meter->stop();
        });
        clock.advance(100ms);
        // A guard against a hang, not a wait the test needs.
        return stopped.wait_for(std::chrono::milliseconds(kLongWaitMs)) == std::future_status::ready;
    }
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestUsbSpeedTest)
#include "test_usb_speed_test.moc"
