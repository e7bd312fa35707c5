#include "AppBench.h"
#include "LongWait.h"
#include "ManualProgramTime.h"
#include "SettingsFolder.h"

#include "pages/performance-test/WidgetVX92PerformanceTest.h"
#include "platform/sim/SimVideoStreams.h"
#include "services/AnalyticsKeys.h"
#include "services/DelegateGoogleAnalyticsV4.h"
#include "services/UtilityToolSdkManager.h"
#include "shell/LanguageCatalogues.h"

#include "sim/Bench.h"
#include "sim/BenchDevice.h"
#include "sim/BenchVideoPath.h"
#include "sim/ModelCatalog.h"
#include "sim/ProcessBench.h"

#include <QComboBox>
#include <QLabel>
#include <QLibrary>
#include <QMovie>
#include <QPushButton>
#include <QtTest>

#include <nlohmann/json.hpp>

#include <atomic>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include <unistd.h>

using nlohmann::json;
using namespace std::chrono_literals;

namespace {

constexpr std::uint16_t kOutputA = 0xb11a;
constexpr std::uint16_t kOutputB = 0xb11b;
constexpr std::uint16_t kOutputC = 0xb11c;
constexpr std::uint16_t kOutputD = 0xb11d;
const std::vector<std::uint16_t> kEveryOutput{kOutputA, kOutputB, kOutputC, kOutputD};
const QStringList kEveryChannel{"USB C1-1", "USB C1-2", "USB C2-1", "USB C2-2"};
constexpr int kLastFrame = 238;
constexpr qint64 kNoStream = -1;
constexpr qint64 kStalled = -2;

// Megabits a second as bytes a second.
constexpr qint64 mbps(qint64 megabits)
{
    return megabits * 1'000'000 / 8;
}

// One frame a second of the given size: each window of the meter publishes exactly it.
json streamOf(qint64 bytesPerSecond)
{
    const json uhd = {{"format", "NV12"}, {"width", 3840}, {"height", 2160}, {"rate", {30, 1}}};
    if (bytesPerSecond == kStalled)
        return {{"types", {uhd}}, {"stallAfterFrames", 0}};
    return {{"types", {uhd}}, {"frameBytes", bytesPerSecond}, {"framePeriodMs", 1000}};
}

std::string outputName(std::uint16_t output)
{
    return QString::number(output, 16).toStdString();
}

// Whether a thread of this process is blocked (in a join, on a lock), not running nor waiting
// for a processor.
bool isBlocked(pid_t thread)
{
    std::ifstream stat("/proc/self/task/" + std::to_string(thread) + "/stat");
    std::string line;
    std::getline(stat, line);
    const std::size_t nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos || nameEnd + 2 >= line.size())
        qFatal("cannot read the state of thread %d", int(thread));
    return line[nameEnd + 2] == 'S';
}

// Moves a virtual clock on in 10 ms steps whenever a thread waits on it and mayMove allows,
// each step once the threads the last one woke have followed, for as long as it lives: a
// meter's stop joins a worker whose read waits on the clock.
class ClockPump {
public:
    explicit ClockPump(Sim::VirtualClock& clock, std::function<bool()> mayMove = [] { return true; })
        : m_thread([this, &clock, mayMove = std::move(mayMove)] {
            while (!m_done) {
                if (clock.sleepers() > 0 && mayMove())
                    clock.advanceSettled(10ms);
                else
                    std::this_thread::yield();
            }
        })
    {
    }

    ~ClockPump()
    {
        m_done = true;
        m_thread.join();
    }

private:
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};

template <class Widget>
Widget* part(const QWidget& page, const char* name)
{
    auto* widget = page.findChild<Widget*>(QLatin1String(name));
    if (!widget)
        qFatal("no %s on the page", name);
    return widget;
}

QStringList itemsOf(const QComboBox& box)
{
    QStringList items;
    for (int index = 0; index < box.count(); ++index)
        items << box.itemText(index);
    return items;
}

bool shows(const QLabel& label, const char* picture)
{
    const QImage wanted = QPixmap(QLatin1String(picture)).toImage().convertToFormat(QImage::Format_ARGB32);
    return !label.pixmap().isNull() && label.pixmap().toImage().convertToFormat(QImage::Format_ARGB32) == wanted;
}

int eventMark()
{
    return DelegateGoogleAnalyticsV4::instance()->queuedEventCount();
}

QStringList eventsSince(int mark, const QString& name)
{
    QStringList texts;
    for (const AnalyticsEvent& event : DelegateGoogleAnalyticsV4::instance()->queuedEvents().mid(mark)) {
        if (event.name == name)
            texts << event.params.value(AnalyticsKeys::Result);
    }
    return texts;
}

} // namespace

class TestVX92PerformanceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_folder.writeFile("GAV4_MEASUREMENT_ID=G-TEST1\nGAV4_API_SECRET=secret\nAgreeUecImprovement=true\n"
                           "FirstExecuteProgram=true\n");
        m_catalogues.install(LanguageCatalogues::English);
        QVERIFY(UtilityToolSdkManager::instance()->initSdk());
    }

    void cleanup()
    {
        if (m_time) {
            ClockPump pump(m_time->clock());
            m_page.reset();
        }
        VideoStreams::install(nullptr);
        m_streams.reset();
        m_time.reset();
        if (m_vistrel.isLoaded())
            script(nullptr, nullptr, nullptr);
        for (const std::string& serial : m_plugged)
            m_bench.unplug(serial.c_str());
        m_plugged.clear();
        // Discovery drops the outputs one by one: one still listed would pass the next plug's
        // wait for it.
        for (std::uint16_t output : kEveryOutput)
            QTRY_VERIFY_WITH_TIMEOUT(!UtilityToolSdkManager::instance()->hasDevice(key(output)), kLongWaitMs);
    }

    // Each listed output is measured with its own data: the channel shown after a run is the
    // first without data, else the first under 2650 Mbit/s in the order 1, 3, 2, 4 (with two or
    // fewer: of the two), else the first.
    void aRunShowsTheChannelThatNeedsAttention_data()
    {
        QTest::addColumn<QList<qint64>>("rates");  // per output; absent outputs are not plugged
        QTest::addColumn<QStringList>("channels");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("passed");
        QTest::addColumn<QString>("portText");
        const QString c1 = QStringLiteral("Test results of USB C1-1 and C1-2 conducted simultaneously");
        const QString c2 = QStringLiteral("Test results of USB C2-1 and C2-2 conducted simultaneously");
        QTest::newRow("four: output 3 before output 2")
            << QList<qint64>{mbps(3000), mbps(2000), mbps(2000), mbps(3000)} << kEveryChannel << 2 << "2,000"
            << false << c2;
        QTest::newRow("four passing: the first")
            << QList<qint64>{mbps(3000), mbps(3000), mbps(3000), mbps(3000)} << kEveryChannel << 0 << "3,000"
            << true << c1;
        QTest::newRow("four, output 3 without data")
            << QList<qint64>{mbps(3000), mbps(3000), kNoStream, mbps(3000)} << kEveryChannel << 2 << "0" << false
            << c2;
        QTest::newRow("two, output 2 without data")
            << QList<qint64>{mbps(3000), kNoStream} << kEveryChannel.mid(0, 2) << 1 << "0" << false << c1;
        QTest::newRow("2650 fails but is not chosen as failing")
            << QList<qint64>{mbps(2650), mbps(3000)} << kEveryChannel.mid(0, 2) << 0 << "2,650" << false << c1;
        QTest::newRow("second port only: C2-1 and C2-2 with their own data")
            << QList<qint64>{0, 0, mbps(3000), mbps(2000)} << kEveryChannel.mid(2, 2) << 1 << "2,000" << false
            << c2;
    }

    void aRunShowsTheChannelThatNeedsAttention()
    {
        QFETCH(QList<qint64>, rates);
        QFETCH(QStringList, channels);
        QFETCH(int, selected);
        QFETCH(QString, shown);
        QFETCH(bool, passed);
        QFETCH(QString, portText);
        std::vector<std::uint16_t> outputs;
        json streams = json::object();
        for (qsizetype index = 0; index < rates.size(); ++index) {
            const bool secondPortOnly = channels.first() == kEveryChannel[2];
            if (secondPortOnly && index < 2)
                continue;
            outputs.push_back(kEveryOutput[std::size_t(index)]);
            if (rates[index] != kNoStream)
                streams[outputName(kEveryOutput[std::size_t(index)])] = streamOf(rates[index]);
        }
        plugUnit("V92RUN", outputs, streams);
        openPage();
        runToTheEnd(int(streams.size()));
        QCOMPARE(itemsOf(*usbBox()), channels);
        QCOMPARE(usbBox()->currentIndex(), selected);
        QCOMPARE(label("lblSpeedResult")->text(), shown);
        QCOMPARE(label("lblResultInfo")->text(), portText);
        QVERIFY(shows(*label("imgCircle"), passed ? ":/images/perfomance test_pass.png"
                                                   : ":/images/perfomance test_failed.png"));
        QVERIFY(label("lblSpeedResult")->styleSheet().contains(passed ? "92,196,89" : "224,45,49"));
        QVERIFY(!part<QWidget>(*m_page, "widgetResult")->isHidden());
        QVERIFY(part<QPushButton>(*m_page, "btnStartTest")->isEnabled());
    }

    // The first 10 samples of each output are its warm-up; a 0 read while sampling is shown
    // live but never recorded.
    void theWarmUpIsCut_data()
    {
        QTest::addColumn<int>("samples");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ten samples leave none") << 10 << "0";
        QTest::newRow("the eleventh is the mean") << 11 << "3,000";
    }

    void theWarmUpIsCut()
    {
        QFETCH(int, samples);
        QFETCH(QString, shown);
        plugUnit("V92WARM", {kOutputA, kOutputB}, {{"b11a", streamOf(mbps(3000))}});
        openPage();
        startRun();
        int frame = 0;
        // Before the meter's first window: three zeros, shown live.
        for (; frame <= 16; frame += 8)
            m_movie->jumpToFrame(frame);
        QCOMPARE(label("lblSpeedResult")->text(), "0");
        deliverWindow(1);
        for (int sample = 0; sample < samples; ++sample, frame += 8)
            m_movie->jumpToFrame(frame);
        QCOMPARE(label("lblSpeedResult")->text(), "3,000");
        endRun();
        usbBox()->setCurrentIndex(0);
        QCOMPARE(label("lblSpeedResult")->text(), shown);
    }

    // The table follows the selected channel's mean and the chosen format, with no new run.
    void theTableFollowsTheFormat()
    {
        plugUnit("V92TABLE", {kOutputA, kOutputB}, {{"b11a", streamOf(mbps(2000))}, {"b11b", streamOf(mbps(2000))}});
        openPage();
        runToTheEnd(2);
        // 275,000,000 bytes a second with the tenth added.
        QCOMPARE(label("lbl30fps3840x2160")->text(), "X");
        QCOMPARE(label("lbl60fps3840x2160")->text(), "-");
        QCOMPARE(label("lbl60fps1920x1080")->text(), "O");
        QCOMPARE(label("lbl120fps1920x1080")->text(), "X");
        const int mark = eventMark();
        part<QComboBox>(*m_page, "cbEncorderType")->setCurrentIndex(4);
        QCOMPARE(label("lbl30fps3840x2160")->text(), "-");
        QCOMPARE(label("lbl60fps3840x2160")->text(), "O");
        QCOMPARE(eventsSince(mark, AnalyticsKeys::SupportEncoderIndex), QStringList{"5"});
    }

    // Which application holds the shown channel's output: a process name or a packaged
    // application, shown as plain text with the close-the-source hint in place of the
    // recommendations.
    void theOccupancyOfTheShownChannel_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("users");
        QTest::addColumn<QString>("shown");
        QTest::newRow("free") << "" << "" << "None";
        QTest::newRow("a process, markup shown as text") << "<b>Cap</b>.exe" << "" << "<b>Cap</b>.exe";
        QTest::newRow("a packaged application") << "" << "Studio#Cam" << "Studio#Cam";
    }

    void theOccupancyOfTheShownChannel()
    {
        QFETCH(QString, holder);
        QFETCH(QString, users);
        QFETCH(QString, shown);
        plugUnit("V92OCC", {kOutputA, kOutputB}, {{"b11a", streamOf(mbps(3000))}, {"b11b", streamOf(mbps(2000))}});
        if (!holder.isEmpty() || !users.isEmpty())
            script(pathOf("V92OCC", kOutputB).c_str(), holder.toUtf8().constData(), users.toUtf8().constData());
        openPage();
        runToTheEnd(2);
        QCOMPARE(usbBox()->currentIndex(), 1);
        QCOMPARE(label("lblOccupied")->text(), shown);
        QCOMPARE(label("lblOccupied")->textFormat(), Qt::PlainText);
        const bool occupied = shown != u"None";
        QCOMPARE(!part<QWidget>(*m_page, "widgetOccupy")->isHidden(), occupied);
        QCOMPARE(!label("lblOccupyInfo")->isHidden(), occupied);
        QCOMPARE(!part<QWidget>(*m_page, "widgetDesc")->isHidden(), !occupied);
        // Output 1 is free and passes: neither the line nor the recommendations.
        usbBox()->setCurrentIndex(0);
        QCOMPARE(label("lblOccupied")->text(), "None");
        QVERIFY(part<QWidget>(*m_page, "widgetOccupy")->isHidden());
        QVERIFY(part<QWidget>(*m_page, "widgetDesc")->isHidden());
    }

    // A language change sends no format event, before a run and during one; during one it lists
    // the channels anew with meters that are not started, and the run still ends on its frame,
    // judging the samples taken before.
    void aLanguageChangeSendsNoFormatEvent()
    {
        plugUnit("V92LANG", {kOutputA, kOutputB}, {{"b11a", streamOf(mbps(3000))}, {"b11b", streamOf(mbps(3000))}});
        openPage();
        const int mark = eventMark();
        m_page->retranslate();
        QCOMPARE(usbBox()->count(), 0);
        startRun();
        deliverWindow(2);
        for (int frame = 8; frame <= 120; frame += 8)
            m_movie->jumpToFrame(frame);
        auto* formats = part<QComboBox>(*m_page, "cbEncorderType");
        formats->setCurrentIndex(4);
        {
            ClockPump pump(m_time->clock());
            m_page->retranslate();
        }
        QCOMPARE(formats->currentIndex(), 4);
        QCOMPARE(itemsOf(*usbBox()), kEveryChannel.mid(0, 2));
        QCOMPARE(eventsSince(mark, AnalyticsKeys::SupportEncoderIndex), QStringList{"5"});
        for (int frame = 128; frame <= 232; frame += 8)
            m_movie->jumpToFrame(frame);
        endRun();
        // 15 samples before the change, 5 left after the warm-up; none after it.
        QCOMPARE(label("lblSpeedResult")->text(), "3,000");
        QCOMPARE(eventsSince(mark, AnalyticsKeys::SupportEncoderIndex), QStringList{"5"});
    }

    // Stopping the page mid-run asks every meter first and joins them after: four outputs that
    // send nothing stop within one read time-out in all (one after the other would take four).
    // Time moves only while this thread waits for a meter, so how soon a busy machine lets it ask
    // them is no part of the measure.
    void releasingMidRunStopsEveryMeterAtOnce()
    {
        json streams;
        for (std::uint16_t output : kEveryOutput)
            streams[outputName(output)] = streamOf(kStalled);
        plugUnit("V92STOP", kEveryOutput, streams);
        openPage();
        startRun();
        m_time->clock().waitForSleepers(4);
        const auto before = m_time->clock().now();
        {
            const pid_t self = gettid();
            ClockPump pump(m_time->clock(), [self] { return isBlocked(self); });
            QVERIFY(QMetaObject::invokeMethod(m_page.get(), "releaseDevice", Qt::DirectConnection));
        }
        QVERIFY(m_time->clock().now() - before < 200ms);
    }

    // A restart after a finished run is counted; the first run is not.
    void aRestartIsCounted()
    {
        plugUnit("V92AGAIN", {kOutputA, kOutputB}, {});
        openPage();
        const int mark = eventMark();
        runToTheEnd(0);
        QCOMPARE(eventsSince(mark, AnalyticsKeys::PerformanceResetCount).size(), 0);
        startRun();
        QCOMPARE(eventsSince(mark, AnalyticsKeys::PerformanceResetCount).size(), 1);
        endRun();
    }

    void startingTwiceRunsOnce()
    {
        plugUnit("V92AUTO", {kOutputA, kOutputB}, {});
        openPage();
        m_page->startPerformanceTest();
        m_page->startPerformanceTest();
        QCOMPARE(m_time->pending(m_page.get()), 1);
        m_time->advance(99);
        QVERIFY(part<QPushButton>(*m_page, "btnStartTest")->isEnabled());
        m_time->advance(1);
        QVERIFY(!part<QPushButton>(*m_page, "btnStartTest")->isEnabled());
        QCOMPARE(itemsOf(*usbBox()), kEveryChannel.mid(0, 2));
        m_movie = label("imgCircle")->movie();
        m_movie->setPaused(true);
        endRun();
    }

    // Without a VX92 the run lists nothing and ends on "0" with the failed picture.
    void aRunWithoutOutputsShowsZero()
    {
        openPage();
        runToTheEnd(0);
        QCOMPARE(usbBox()->count(), 0);
        QCOMPARE(label("lblSpeedResult")->text(), "0");
        QVERIFY(shows(*label("imgCircle"), ":/images/perfomance test_failed.png"));
    }

private:
    QComboBox* usbBox() const { return part<QComboBox>(*m_page, "cbUsb"); }
    QLabel* label(const char* name) const { return part<QLabel>(*m_page, name); }

    static QString key(std::uint16_t productId)
    {
        return QStringLiteral("vid_d7e3&pid_%1").arg(productId, 4, 16, QLatin1Char('0'));
    }

    void plugUnit(const char* serial, const std::vector<std::uint16_t>& outputs, const json& streams)
    {
        Sim::DeviceDescription unit;
        unit.model = *Sim::ModelCatalog::findByName("VX92");
        unit.serial = serial;
        unit.usbProductIds = outputs;
        unit.state = {{"videoStreams", streams}};
        QVERIFY(m_bench.bench().plug(unit).ok());
        m_plugged.push_back(serial);
        for (std::uint16_t output : outputs)
            QTRY_VERIFY_WITH_TIMEOUT(UtilityToolSdkManager::instance()->hasDevice(key(output)), kLongWaitMs);
        // Every output named apart once all of them are listed.
        QTRY_VERIFY_WITH_TIMEOUT(UtilityToolSdkManager::instance()->getDeviceNameByPid(key(outputs.front())).contains(u'['),
            kLongWaitMs);
    }

    // The page, with the streams and the meters on the program's virtual time.
    void openPage()
    {
        m_time = std::make_unique<ManualProgramTime>();
        m_streams = std::make_unique<SimVideoStreams>(Sim::processBench(), &m_time->clock());
        VideoStreams::install(m_streams.get());
        m_page = std::make_unique<WidgetVX92PerformanceTest>(nullptr);
    }

    // Starts a run and holds its animation, which the test then steps frame by frame.
    void startRun()
    {
        part<QPushButton>(*m_page, "btnStartTest")->click();
        m_movie = label("imgCircle")->movie();
        QVERIFY(m_movie);
        m_movie->setPaused(true);
    }

    // One second on: every streaming meter reads its frame and publishes its window.
    void deliverWindow(int streaming)
    {
        if (streaming == 0)
            return;
        Sim::VirtualClock& clock = m_time->clock();
        clock.waitForSleepers(streaming);
        const auto sleptBefore = clock.slept();
        clock.advance(1000ms);
        clock.waitUntilSlept(sleptBefore + 1000ms * streaming);
    }

    void endRun()
    {
        ClockPump pump(m_time->clock());
        m_movie->jumpToFrame(kLastFrame);
    }

    // A whole run: one window, then a sample on every 8th frame (29 after the first), the end.
    void runToTheEnd(int streaming)
    {
        startRun();
        deliverWindow(streaming);
        for (int frame = 8; frame < kLastFrame; frame += 8)
            m_movie->jumpToFrame(frame);
        endRun();
    }

    std::string pathOf(const char* serial, std::uint16_t output) const
    {
        const Sim::BenchDevice& unit = *m_bench.bench().device(serial);
        for (const std::string& path : Sim::BenchVideoPath::of(unit)) {
            if (Sim::BenchVideoPath::productIdOf(unit, path) == output)
                return path;
        }
        qFatal("no path");
    }

    // The occupancy checker beside the test program: scripted cameras.
    void script(const char* path, const char* holder, const char* users)
    {
        if (!m_vistrel.isLoaded()) {
            m_vistrel.setFileName(QCoreApplication::applicationDirPath() + "/libVistrel.so");
            QVERIFY2(m_vistrel.load(), qPrintable(m_vistrel.errorString()));
        }
        using Script = void (*)(const char*, const char*, const char*);
        const auto scriptCameras = reinterpret_cast<Script>(m_vistrel.resolve("fakeVistrelScript"));
        QVERIFY(scriptCameras);
        scriptCameras(path, holder, users);
    }

    SettingsFolder m_folder;
    LanguageCatalogues m_catalogues;
    AppBench m_bench{{}, AppBench::Time::Virtual};
    std::vector<std::string> m_plugged;
    std::unique_ptr<ManualProgramTime> m_time;
    std::unique_ptr<SimVideoStreams> m_streams;
    std::unique_ptr<WidgetVX92PerformanceTest> m_page;
    QMovie* m_movie = nullptr;
    QLibrary m_vistrel;
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestVX92PerformanceTest)
#include "test_vx92_performance_test.moc"
