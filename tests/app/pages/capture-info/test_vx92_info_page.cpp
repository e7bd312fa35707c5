/*
 * Drives the VX92 information page against simulated units in virtual time and checks its widgets,
 * the commands that reach a unit and the analytics events it queues. A test plugs a unit and waits
 * until discovery lists it, sets signals and modes, then builds the page. The page's worker
 * threads read the device and a 1200 ms timer shows what they read, so showDeviceState alternates
 * between letting runs end and advancing the clock. The bench, its call log and the event queue
 * outlive a test, so checks count from a mark taken just before the action.
 */
#include "AppBench.h"
#include "LongWait.h"
#include "ManualProgramTime.h"
#include "SettingsFolder.h"

#include "pages/capture-info/WidgetVX92DevInfo.h"
#include "platform/PageTimer.h"
#include "services/AnalyticsKeys.h"
#include "services/DelegateGoogleAnalyticsV4.h"
#include "services/SdkDeviceLists.h"
#include "services/UtilityToolSdkManager.h"
#include "shell/LanguageCatalogues.h"
#include "shell/WidgetDeviceList.h"
#include "widgets/DlgMultiDeviceMessageBox.h"

#include "sim/Bench.h"
#include "sim/BenchDevice.h"
#include "sim/BenchVideoPath.h"
#include "sim/ModelCatalog.h"
#include "sim/protocols/HidInterface.h"
#include "sim/protocols/UvcExtensionUnitProtocol.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <QtTest>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using nlohmann::json;

namespace {

// USB product ids of the outputs in row order: A is C1-1, B is C1-2, C is C2-1 and D is C2-2.
constexpr std::uint16_t kOutputA = 0xb11a;
constexpr std::uint16_t kOutputB = 0xb11b;
constexpr std::uint16_t kOutputC = 0xb11c;
constexpr std::uint16_t kOutputD = 0xb11d;
const std::vector<std::uint16_t> kEveryOutput{kOutputA, kOutputB, kOutputC, kOutputD};
const std::vector<std::uint16_t> kOnlyC1{kOutputA, kOutputB};

// The extension unit's input-state block (selector 10): a timing index of the capture chip's
// table (0 none, 16 1920 x 1080 at 60 Hz, 54 3840 x 2160 at 60 Hz), the status byte, then the
// depth code and the audio sampling code (2: 48 kHz).
json inputStateBlock(int timingIndex)
{
    // Only the timing index differs between the signals. Depth 8 and sampling code 2 stay set even
    // at index 0, where the page is still expected to show N/A for both texts.
    std::vector<int> data(16, 0);
    data[0] = timingIndex;
    data[1] = 0x40;
    data[4] = 8;
    data[7] = 2;
    return {{"unit", 4}, {"selector", 10}, {"data", data}};
}

// Pairs the timing index given to the simulated output with the two texts the page must make of
// it.
struct Signal {
    const char* name;
    int timingIndex;
    const char* video;
    const char* audio;
};

const Signal kNone{"none", 0, "N/A", "N/A"};
const Signal kFullHd{"1080p60", 16, "1920x1080p / 60 Hz(FPS) / 8 bit / SDR", "48 kHz"};
const Signal kUhd{"2160p60", 54, "3840x2160p / 60 Hz(FPS) / 8 bit / SDR", "48 kHz"};

// What one row shows: its input, video and audio texts.
using RowTexts = QStringList;

// The order input, video, audio must be that of shownRow, since the two lists are compared as a
// whole.
RowTexts rowOf(const char* input, const Signal& signal)
{
    return {QString::fromLatin1(input), QString::fromLatin1(signal.video), QString::fromLatin1(signal.audio)};
}

// Differs from a row without signal: rowOf("HDMI-A", kNone) still names its input, while here the
// input text is N/A as well.
const RowTexts kNothing{QStringLiteral("N/A"), QStringLiteral("N/A"), QStringLiteral("N/A")};

template <class Widget>
Widget* part(const QWidget& page, const QString& name)
{
    auto* widget = page.findChild<Widget*>(name);
    // Ends the test program instead of returning null, so callers can use the result without a
    // check. QVERIFY would not do here, as it returns without a value.
    if (!widget)
        qFatal("no %s on the page", qPrintable(name));
    return widget;
}

QString labelText(const QWidget& page, const QString& name)
{
    return part<QLabel>(page, name)->text();
}

RowTexts shownRow(const QWidget& page, char row)
{
    // arg with a char inserts the letter itself, so row 'A' reads labelVX92HdmiA.
    return {labelText(page, QStringLiteral("labelVX92Hdmi%1").arg(row)),
            labelText(page, QStringLiteral("labelVX92VideoFormat%1").arg(row)),
            labelText(page, QStringLiteral("labelVX92AudioFormat%1").arg(row))};
}

QStringList rowNames(const QWidget& page)
{
    QStringList names;
    for (char row : {'A', 'B', 'C', 'D'})
        names << labelText(page, QStringLiteral("labelVX92Name%1").arg(row));
    return names;
}

QList<QThread*> workers(const QWidget& page)
{
    // The workers are found as direct children of the page, so the tests need no accessor for
    // them. After releaseDevice the list is empty.
    return page.findChildren<QThread*>(QString(), Qt::FindDirectChildrenOnly);
}

// Lets the workers' runs under way end, so that the next tick shows what they read.
void finishRuns(const QWidget& page)
{
    // Waits in real time, as the threads do not depend on the manual clock to end; a thread that
    // is not running returns at once.
    for (QThread* worker : workers(page))
        worker->wait();
}

void tickNow(QWidget& page)
{
    // Runs one tick directly, without moving the clock, so that timers waiting on it are left
    // alone.
    QVERIFY(QMetaObject::invokeMethod(&page, "onNotifyDeviceState", Qt::DirectConnection));
}

QString checkedSourceRadio(const QWidget& page)
{
    // Gives the name of the checked radio, or an empty string if none of the three is checked.
    for (const char* name : {"rbSourceAA", "rbSourceBB", "rbSourceAB"}) {
        if (part<QRadioButton>(page, QString::fromLatin1(name))->isChecked())
            return QString::fromLatin1(name);
    }
    return {};
}

int eventMark()
{
    // The queue's length serves as a mark for eventsSince, which holds as long as nothing leaves
    // the queue in between.
    return DelegateGoogleAnalyticsV4::instance()->queuedEventCount();
}

QStringList eventsSince(int mark)
{
    QStringList texts;
    // Events are compared as name=result, for example OccupyApp=obs. An event without a result
    // parameter ends at the equals sign.
    for (const AnalyticsEvent& event : DelegateGoogleAnalyticsV4::instance()->queuedEvents().mid(mark))
        texts << event.name + u'=' + event.params.value(AnalyticsKeys::Result);
    return texts;
}

// Reports of one HID command the unit's microcontroller got (byte 1 the command).
int commandsSent(const Sim::Bench& bench, const std::string& serial, std::uint8_t command, std::size_t from = 0)
{
    // The cast is there to reach callLog from a const bench; the records are copied and nothing is
    // changed.
    const std::vector<Sim::CallRecord> records = const_cast<Sim::Bench&>(bench).callLog().records();
    int count = 0;
    for (std::size_t index = from; index < records.size(); ++index) {
        // A report must have at least two bytes before byte 1 can be compared; shorter ones are
        // not counted.
        const Sim::CallRecord& record = records[index];
        if (record.serial == serial && record.callKind == Sim::HidInterface::kFeatureSend
            && record.request.size() > 1 && record.request[1] == command)
            ++count;
    }
    return count;
}

constexpr std::uint8_t kSetSourceMode = 0x83;
constexpr std::uint8_t kSetHdcp = 0x89;

} // namespace

// Tests use serials of their own, so calls in the shared log can be told apart by unit. Rows of
// one test share a serial and rely on marks instead.
class TestVX92InfoPage : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test: first the settings, then the English texts that the
    // expected values are written in, then the SDK, whose device lists the tests wait on.
    void initTestCase()
    {
        m_folder.writeFile("GAV4_MEASUREMENT_ID=G-TEST1\nGAV4_API_SECRET=secret\nAgreeUecImprovement=true\n"
                           "FirstExecuteProgram=true\n");
        m_catalogues.install(LanguageCatalogues::English);
        QVERIFY(UtilityToolSdkManager::instance()->initSdk());
    }

    // Runs after a failed test as well. The page goes first so that its workers no longer poll a
    // unit that is being unplugged, and the faults are cleared in case a test stopped before doing
    // so.
    void cleanup()
    {
        m_page.reset();
        m_bench.bench().faults().clear();
        m_bench.bench().host().setDevices({});
        for (const PluggedUnit& unit : m_plugged)
            m_bench.unplug(unit.serial.c_str());
        // Emptied before the wait, which compares the listed outputs with this list: the wait then
        // ends when no output is listed any more, and the next test starts from zero.
        m_plugged.clear();
        waitUntilListedAsPlugged();
    }

    // Which input each row carries and the signal it shows, for every source mode, with the
    // engine flag on and off, the fill-in of a row without signal and output C2-1 absent.
    void rowsFollowTheSourceMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("engine");
        QTest::addColumn<bool>("outputC");
        QTest::addColumn<int>("signalA");
        QTest::addColumn<int>("signalB");
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QList<RowTexts>>("rows");
        // Indices into the choices array of the test body; both must keep the same order.
        const int none = 0;
        const int fullHd = 1;
        const int uhd = 2;
        // Mode 2 is AB: rows A and C show input A's signal, rows B and D input B's.
        QTest::newRow("AB") << 2 << false << true << fullHd << uhd << "rbSourceAB"
                            << QList<RowTexts>{rowOf("HDMI-A", kFullHd), rowOf("HDMI-B", kUhd),
                                               rowOf("HDMI-A", kFullHd), rowOf("HDMI-B", kUhd)};
        QTest::newRow("AB with the engine") << 2 << true << true << fullHd << uhd << "rbSourceAB"
                                            << QList<RowTexts>{rowOf("HDMI-A", kFullHd), rowOf("HDMI-B", kUhd),
                                                               rowOf("HDMI-A", kFullHd), rowOf("HDMI-B", kUhd)};
        // Mode 0 puts HDMI-A on all rows. One of the two C1 outputs has no signal here and in the
        // next row, and its row is filled from the other.
        QTest::newRow("AA, C1-2 without signal takes C1-1's")
            << 0 << false << true << fullHd << none << "rbSourceAA"
            << QList<RowTexts>{rowOf("HDMI-A", kFullHd), rowOf("HDMI-A", kFullHd), rowOf("HDMI-A", kFullHd),
                               rowOf("HDMI-A", kFullHd)};
        QTest::newRow("AA, C1-1 without signal takes C1-2's")
            << 0 << false << true << none << uhd << "rbSourceAA"
            << QList<RowTexts>{rowOf("HDMI-A", kUhd), rowOf("HDMI-A", kUhd), rowOf("HDMI-A", kUhd),
                               rowOf("HDMI-A", kUhd)};
        // Mode 1 puts HDMI-B on all rows. Both outputs have a signal, so row A keeps its own
        // 1080p60 and nothing is filled in, while rows C and D show 2160p60 like row B.
        QTest::newRow("BB, both with signal") << 1 << false << true << fullHd << uhd << "rbSourceBB"
                                              << QList<RowTexts>{rowOf("HDMI-B", kFullHd), rowOf("HDMI-B", kUhd),
                                                                 rowOf("HDMI-B", kUhd), rowOf("HDMI-B", kUhd)};
        QTest::newRow("BB, neither with signal") << 1 << false << true << none << none << "rbSourceBB"
                                                 << QList<RowTexts>{rowOf("HDMI-B", kNone), rowOf("HDMI-B", kNone),
                                                                    rowOf("HDMI-B", kNone), rowOf("HDMI-B", kNone)};
        // With the engine on, row B shows C1-1's 1080p60 although its own output reports 2160p60.
        // Without the engine it would be filled only when it had no signal.
        QTest::newRow("AA with the engine copies C1-1")
            << 0 << true << true << fullHd << uhd << "rbSourceAA"
            << QList<RowTexts>{rowOf("HDMI-A", kFullHd), rowOf("HDMI-A", kFullHd), rowOf("HDMI-A", kFullHd),
                               rowOf("HDMI-A", kFullHd)};
        QTest::newRow("BB with the engine copies C1-2")
            << 1 << true << true << fullHd << uhd << "rbSourceBB"
            << QList<RowTexts>{rowOf("HDMI-B", kUhd), rowOf("HDMI-B", kUhd), rowOf("HDMI-B", kUhd),
                               rowOf("HDMI-B", kUhd)};
        // A missing output C2-1 empties row C alone; row D still shows B's signal. With the engine
        // on, in the next row, C is filled as if the output were there.
        QTest::newRow("C2-1 absent") << 2 << false << false << fullHd << uhd << "rbSourceAB"
                                     << QList<RowTexts>{rowOf("HDMI-A", kFullHd), rowOf("HDMI-B", kUhd), kNothing,
                                                        rowOf("HDMI-B", kUhd)};
        QTest::newRow("C2-1 absent with the engine")
            << 2 << true << false << fullHd << uhd << "rbSourceAB"
            << QList<RowTexts>{rowOf("HDMI-A", kFullHd), rowOf("HDMI-B", kUhd), rowOf("HDMI-A", kFullHd),
                               rowOf("HDMI-B", kUhd)};
    }

    void rowsFollowTheSourceMode()
    {
        QFETCH(int, mode);
        QFETCH(bool, engine);
        QFETCH(bool, outputC);
        QFETCH(int, signalA);
        QFETCH(int, signalB);
        QFETCH(QString, radio);
        QFETCH(QList<RowTexts>, rows);
        // Turns the row's number into its signal: 0 none, 1 1080p60, 2 2160p60.
        const Signal* const choices[] = {&kNone, &kFullHd, &kUhd};
        const std::vector<std::uint16_t> outputs =
            outputC ? kEveryOutput : std::vector<std::uint16_t>{kOutputA, kOutputB, kOutputD};
        plugUnit("V92ROWS", outputs, {{"sourceMode", mode}, {"sourceEngine", engine ? 1 : 0}});
        // Outputs C2-1 and C2-2 get no signal from the test; what rows C and D are expected to
        // show comes from these two.
        setSignal("V92ROWS", kOutputA, *choices[signalA]);
        setSignal("V92ROWS", kOutputB, *choices[signalB]);
        // Made before the page, so that the page's timer starts on the manual clock.
        ManualProgramTime time;
        openPage();
        showDeviceState(time);
        QCOMPARE(checkedSourceRadio(*m_page), radio);
        QCOMPARE(shownRow(*m_page, 'A'), rows[0]);
        QCOMPARE(shownRow(*m_page, 'B'), rows[1]);
        QCOMPARE(shownRow(*m_page, 'C'), rows[2]);
        QCOMPARE(shownRow(*m_page, 'D'), rows[3]);
    }

    // With the engine the rows carry the virtual cameras' names, empty for one that is not
    // installed; without it the outputs' own names.
    void rowNamesComeFromTheVirtualCameras_data()
    {
        QTest::addColumn<bool>("engine");
        QTest::addColumn<QList<int>>("cameras");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("engine, four cameras")
            << true << QList<int>{1, 2, 3, 4}
            << QStringList{"Cam <1>", "Cam <2>", "Cam <3>", "Cam <4>"};
        // The missing camera leaves its own row empty and the others do not move up: Cam <3> stays
        // in row C.
        QTest::newRow("engine, camera 2 absent")
            << true << QList<int>{1, 3, 4} << QStringList{"Cam <1>", "", "Cam <3>", "Cam <4>"};
        QTest::newRow("no engine") << false << QList<int>{1, 2, 3, 4}
                                   << QStringList{"USB C1-1", "USB C1-2", "USB C2-1", "USB C2-2"};
    }

    void rowNamesComeFromTheVirtualCameras()
    {
        QFETCH(bool, engine);
        QFETCH(QList<int>, cameras);
        QFETCH(QStringList, names);
        std::vector<Sim::HostDevice> devices;
        // The number at the end of the hardware id ties a camera to its row. The angle brackets in
        // the name would be taken for a tag if a label read it as rich text.
        for (int camera : cameras)
            devices.push_back(
                {{"ROOT\\TORVSWCTLVCAM" + std::to_string(camera)}, "Cam <" + std::to_string(camera) + ">"});
        m_bench.bench().host().setDevices(devices);
        plugUnit("V92NAMES", kEveryOutput, {{"sourceEngine", engine ? 1 : 0}});
        ManualProgramTime time;
        openPage();
        // Until the first tick the rows carry the outputs' names, with the engine on as well.
        QCOMPARE(rowNames(*m_page), (QStringList{"USB C1-1", "USB C1-2", "USB C2-1", "USB C2-2"}));
        showDeviceState(time);
        QCOMPARE(rowNames(*m_page), names);
        // A name is shown as it is, never as markup.
        QCOMPARE(part<QLabel>(*m_page, "labelVX92NameA")->textFormat(), Qt::PlainText);
    }

    // Every 1200 ms a tick shows the workers' runs before it, source mode included; the runs it
    // starts show at the next tick, however soon they end.
    void aTickShowsTheRunsBeforeIt()
    {
        plugUnit("V92LAG", kEveryOutput, {{"sourceMode", 2}});
        setSignal("V92LAG", kOutputA, kNone);
        ManualProgramTime time;
        openPage();
        const QList<PageTimer*> timers = m_page->findChildren<PageTimer*>();
        QCOMPARE(timers.size(), 1);
        QCOMPARE(timers.first()->interval(), 1200);
        showDeviceState(time);
        // The last tick started new runs. They have to end before the device changes, or they
        // could read the new state and show it one tick early.
        finishRuns(*m_page);
        QCOMPARE(shownRow(*m_page, 'A'), rowOf("HDMI-A", kNone));
        setSignal("V92LAG", kOutputA, kFullHd);
        setUnitState("V92LAG", {{"sourceMode", 1}});
        time.advance(1200);
        // This tick shows the runs that ended before the change, so the old signal and mode
        // remain. The runs it starts read the new state.
        QCOMPARE(shownRow(*m_page, 'A'), rowOf("HDMI-A", kNone));
        QCOMPARE(checkedSourceRadio(*m_page), QStringLiteral("rbSourceAB"));
        finishRuns(*m_page);
        time.advance(1200);
        // The second tick after the change shows both together: mode 1 names HDMI-B, and the
        // signal is C1-1's own 1080p60.
        QCOMPARE(shownRow(*m_page, 'A'), rowOf("HDMI-B", kFullHd));
        QCOMPARE(checkedSourceRadio(*m_page), QStringLiteral("rbSourceBB"));
    }

    // Only connector C1: rows C and D show nothing, the frozen frame cannot be set from the
    // first tick on, and a choice made before it goes to the two outputs there are.
    void onlyConnectorC1()
    {
        plugUnit("V92C1", kOnlyC1, {});
        setSignal("V92C1", kOutputA, kFullHd);
        // Starts at 0 so that the click on "no", which writes 1, is a real change.
        setFrozenFrame("V92C1", 0, kOnlyC1);
        ManualProgramTime time;
        openPage();
        // Before the first tick the page has not yet disabled the setting, so the click below
        // still gets through.
        QVERIFY(part<QWidget>(*m_page, "widgetFrozenFrameSetting")->isEnabled());
        part<QRadioButton>(*m_page, "rbFreezeNo")->click();
        QCOMPARE(frozenFrameOf("V92C1", kOutputA), 1);
        QCOMPARE(frozenFrameOf("V92C1", kOutputB), 1);
        // The click changed the outputs' own blocks. The unit's shared block, which setFrozenFrame
        // merely copies, keeps 0.
        QCOMPARE(settingsBlock("V92C1")["data"][27].get<int>(), 0);

        // The first tick disables the setting; the rows are checked one tick later, once finished
        // runs can be shown.
        time.advance(1200);
        QVERIFY(!part<QWidget>(*m_page, "widgetFrozenFrameSetting")->isEnabled());
        finishRuns(*m_page);
        time.advance(1200);
        QCOMPARE(shownRow(*m_page, 'C'), kNothing);
        QCOMPARE(shownRow(*m_page, 'D'), kNothing);
        QVERIFY(!part<QWidget>(*m_page, "widgetFrozenFrameSetting")->isEnabled());
        // isVisibleTo tells whether the label would show if the page did. The test does not show
        // the page, so isVisible would be false.
        QVERIFY(part<QLabel>(*m_page, "labRelinkScalingInfo_2")->isVisibleTo(m_page.get()));
    }

    // The page starts with the device's frozen-frame setting; a click writes every output.
    void frozenFrameStartsFromTheDeviceAndWritesEveryOutput()
    {
        plugUnit("V92FRZ", kEveryOutput, {});
        setFrozenFrame("V92FRZ", 1, kEveryOutput);
        ManualProgramTime time;
        openPage();
        // Mode 1 in the device checks "no". The click on "yes" must then write 0, and the loop
        // below looks at each output's own block.
        QVERIFY(part<QRadioButton>(*m_page, "rbFreezeNo")->isChecked());
        part<QRadioButton>(*m_page, "rbFreezeYes")->click();
        for (std::uint16_t output : kEveryOutput)
            QCOMPARE(frozenFrameOf("V92FRZ", output), 0);
    }

    // A second unit: the box shows within one period and nothing is polled; once it is gone
    // the box closes and polling resumes. A box the user closed comes back.
    void aSecondUnitStopsThePage()
    {
        plugUnit("V92ONE", kEveryOutput, {});
        ManualProgramTime time;
        openPage();
        showDeviceState(time);
        plugUnit("V92TWO", kEveryOutput, {});
        // Discovery runs in real time, so this waits for the second unit while the manual clock
        // stands still.
        QTRY_COMPARE_WITH_TIMEOUT(UtilityToolSdkManager::instance()->getVX92Count(), 2, kLongWaitMs);
        // Runs started by the last tick still call the unit. They end before the mark is taken, so
        // any later call would come from a new poll.
        finishRuns(*m_page);
        const std::size_t mark = m_bench.bench().callLog().records().size();

        time.advance(1200);
        auto* box = m_page->findChild<DlgMultiDeviceMessageBox*>();
        QVERIFY(box);
        QVERIFY(box->isVisible());
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
        // Hides the box as a user closing it would; the next tick has to bring it back.
        box->hide();
        time.advance(1200);
        QVERIFY(box->isVisible());
        time.advance(1200);
        finishRuns(*m_page);
        // Three ticks have passed with two units present, and the first unit got no call.
        QCOMPARE(callsTo("V92ONE", mark), 0);

        m_bench.unplug("V92TWO");
        // The unit was unplugged directly, so the list is brought in line by hand; cleanup would
        // otherwise unplug it a second time.
        m_plugged.pop_back();
        QTRY_COMPARE_WITH_TIMEOUT(UtilityToolSdkManager::instance()->getVX92Count(), 1, kLongWaitMs);
        time.advance(1200);
        // The box is hidden and not deleted, so the pointer found earlier still serves.
        QVERIFY(!box->isVisible());
        finishRuns(*m_page);
        QVERIFY(callsTo("V92ONE", mark) > 0);
    }

    // A click goes to output C1-1 alone; the radio stays as clicked for 300 ms, whatever
    // worker A reports, and follows the worker again from then on.
    void aSourceModeClickHoldsTheRadio()
    {
        plugUnit("V92SRC", kEveryOutput, {{"sourceMode", 0}});
        ManualProgramTime time;
        openPage();
        showDeviceState(time);
        QCOMPARE(checkedSourceRadio(*m_page), QStringLiteral("rbSourceAA"));
        const std::size_t mark = m_bench.bench().callLog().records().size();

        part<QRadioButton>(*m_page, "rbSourceBB")->click();
        // The unit has four outputs, but a single command goes out.
        QCOMPARE(commandsSent(m_bench.bench(), "V92SRC", kSetSourceMode, mark), 1);
        QCOMPARE(m_bench.bench().device("V92SRC")->state()["sourceMode"].get<int>(), 1);
        finishRuns(*m_page);
        // The device changes behind the page's back and the next runs read mode 2, so a tick
        // without the hold would check AB.
        setUnitState("V92SRC", {{"sourceMode", 2}});
        tickNow(*m_page);
        finishRuns(*m_page);
        time.advance(299);
        // 299 ms after the click a tick still leaves BB checked.
        tickNow(*m_page);
        QCOMPARE(checkedSourceRadio(*m_page), QStringLiteral("rbSourceBB"));
        // The hold ends at 300 ms and the radio changes by itself: showDeviceState stopped at 2400
        // ms and the next regular tick is not due before 3600.
        time.advance(1);
        QCOMPARE(checkedSourceRadio(*m_page), QStringLiteral("rbSourceAB"));
    }

    // The radios start from row A's switch before the first source events, which carry it;
    // a failed read checks "off". A click writes the switch once.
    void hdcpStartsFromRowA_data()
    {
        QTest::addColumn<bool>("deviceOn");
        QTest::addColumn<bool>("readFails");
        QTest::addColumn<bool>("shownOn");
        QTest::newRow("on") << true << false << true;
        QTest::newRow("off") << false << false << false;
        QTest::newRow("read fails") << true << true << false;
    }

    void hdcpStartsFromRowA()
    {
        QFETCH(bool, deviceOn);
        QFETCH(bool, readFails);
        QFETCH(bool, shownOn);
        plugUnit("V92HDCP", kEveryOutput, {{"hdcp", deviceOn}});
        // The reads fail just while the page is being built. The faults are cleared right after,
        // so the click below meets a working device.
        if (readFails)
            m_bench.bench().faults().failAlways("V92HDCP", Sim::HidInterface::kFeatureGet, {});
        ManualProgramTime time;
        // Taken before the page opens, because opening it queues the events checked below.
        const int mark = eventMark();
        openPage();
        m_bench.bench().faults().clear();
        QCOMPARE(part<QRadioButton>(*m_page, "rbHDCPOn")->isChecked(), shownOn);
        // Compares the first two events; others may follow while the page opens.
        QCOMPARE(eventsSince(mark).mid(0, 2),
                 (QStringList{QStringLiteral("HdcpVideoAudioSource=PS4/PS5(Default)"),
                              QStringLiteral("HdcpXSource=PS4/PS5(Default) X ") + (shownOn ? "ON" : "OFF")}));

        const std::size_t calls = m_bench.bench().callLog().records().size();
        const int clicked = eventMark();
        // Clicks the radio that is not checked, so that it toggles. In the "read fails" row the
        // device is on but the page shows off: the click on "on" still sends one command, and the
        // device ends up on.
        part<QRadioButton>(*m_page, shownOn ? "rbHDCPOff" : "rbHDCPOn")->click();
        QCOMPARE(commandsSent(m_bench.bench(), "V92HDCP", kSetHdcp, calls), 1);
        QCOMPARE(m_bench.bench().device("V92HDCP")->state()["hdcp"].get<bool>(), !shownOn);
        QCOMPARE(eventsSince(clicked), QStringList{QStringLiteral("HdcpDetection=") + (shownOn ? "Off" : "On")});
    }

    // The device list opens the page on the unit's first two outputs: rows A and B each show
    // the signal of their own output, C1-1 (b11a) and C1-2 (b11b), not of another.
    void theDeviceListOpensThePageOnTheFirstTwoOutputs()
    {
        plugUnit("V92LIST", kEveryOutput, {{"sourceMode", 2}});
        setSignal("V92LIST", kOutputA, kFullHd);
        setSignal("V92LIST", kOutputB, kUhd);
        // The other two outputs carry no signal, so a page opened on one of them would not show
        // the expected texts in rows A and B.
        setSignal("V92LIST", kOutputC, kNone);
        setSignal("V92LIST", kOutputD, kNone);
        ManualProgramTime time;
        WidgetDeviceList list;
        // The list builds and owns this page, so m_page stays empty and the overload taking a page
        // is used. The cast gives null if the list shows a page of another class.
        const auto* page = qobject_cast<const WidgetVX92DevInfo*>(list.currentPage());
        QVERIFY(page);
        showDeviceState(time, *page);
        QCOMPARE(shownRow(*page, 'A'), rowOf("HDMI-A", kFullHd));
        QCOMPARE(shownRow(*page, 'B'), rowOf("HDMI-B", kUhd));
    }

    // Each row names the application holding its own output; a key no row has still counts
    // the application.
    void occupancyPerRow()
    {
        plugUnit("V92OCC", kEveryOutput, {});
        // A call with three nulls drops the cameras scripted so far.
        script(nullptr, nullptr, nullptr);
        // Output B has a holder and output D has users instead; either one is enough for a row to
        // name an application.
        script(pathOf("V92OCC", kOutputB).c_str(), "obs", "");
        script(pathOf("V92OCC", kOutputD).c_str(), "", "Camera#Teams");
        ManualProgramTime time;
        const int mark = eventMark();
        openPage();
        QCOMPARE(labelText(*m_page, "lblOccupiedA"), QStringLiteral("None"));
        QCOMPARE(labelText(*m_page, "lblOccupiedB"), QStringLiteral("obs"));
        QCOMPARE(labelText(*m_page, "lblOccupiedC"), QStringLiteral("None"));
        QCOMPARE(labelText(*m_page, "lblOccupiedD"), QStringLiteral("Camera#Teams"));
        // The help button appears just in the rows that name an application. isHidden reads the
        // button's own flag, which works although the page is not shown.
        for (const auto& [help, shown] : {std::pair{"btnHelpA", false}, {"btnHelpB", true}, {"btnHelpC", false},
                                          {"btnHelpD", true}})
            QCOMPARE(!part<QPushButton>(*m_page, help)->isHidden(), shown);
        // Two rows are free, and they queue no event: two events for four rows.
        QCOMPARE(eventsSince(mark).filter(AnalyticsKeys::OccupyApp),
                 (QStringList{"OccupyApp=obs", "OccupyApp=Camera#Teams"}));

        script(nullptr, nullptr, nullptr);
        // The new script leaves output B free and puts zoom on output A.
        script(pathOf("V92OCC", kOutputA).c_str(), "zoom", "");
        // The refresh button of row A queries that row alone, so row B still shows obs although
        // the script no longer has it.
        part<QPushButton>(*m_page, "btnRefreshA")->click();
        QCOMPARE(labelText(*m_page, "lblOccupiedA"), QStringLiteral("zoom"));
        QCOMPARE(labelText(*m_page, "lblOccupiedB"), QStringLiteral("obs"));

        // Taken after the refresh, so that the event of the direct call below is counted by
        // itself.
        const int unmatched = eventMark();
        QVERIFY(QMetaObject::invokeMethod(m_page.get(), "queryOccupyNameByPid", Qt::DirectConnection,
                                          Q_ARG(QString, QStringLiteral("vid_d7e3&pid_b11a"))));
        QCOMPARE(eventsSince(unmatched), QStringList{"OccupyApp=zoom"});
        QCOMPARE(labelText(*m_page, "lblOccupiedA"), QStringLiteral("zoom"));
        // The library stays loaded for later tests, so the script is emptied here.
        script(nullptr, nullptr, nullptr);
    }

    // Collapsing all five sections leaves the titles and the bars; the column is 295 high.
    void allSectionsFolded()
    {
        plugUnit("V92FOLD", kEveryOutput, {});
        ManualProgramTime time;
        openPage();
        auto* contents = part<QWidget>(*m_page, "scrollAreaWidgetContents");
        QCOMPARE(contents->minimumHeight(), 700);
        // Collapse box, collapsed bar and body of each section.
        const char* const sections[][3] = {
            {"ckbExpandCurrentlUsedInfo", "ckbExpandDownCurrentlUsedInfo", "widgetCurrentlUsedInfo"},
            {"ckbExpandSource", "ckbExpandDownSource", "widgetSource"},
            {"ckbExpandOccupy", "ckbExpandDownOccupy", "widgetOccupyInfo"},
            {"ckbExpandHdcp", "ckbExpandDownHdcp", "widgetHdcp"},
            {"ckbExpandFrozenFrame", "ckbExpandDownFrozenFrame", "widgetFrozenFrame"}};
        for (const auto& section : sections) {
            // While a section is open its collapsed bar is hidden; clicking the collapse box swaps
            // the two.
            QVERIFY(part<QCheckBox>(*m_page, section[1])->isHidden());
            part<QCheckBox>(*m_page, section[0])->click();
        }
        // The height falls from 700 to 295 once the five bodies are hidden.
        QCOMPARE(contents->minimumHeight(), 295);
        for (const auto& section : sections) {
            QVERIFY(part<QWidget>(*m_page, section[2])->isHidden());
            QVERIFY(!part<QCheckBox>(*m_page, section[1])->isHidden());
        }
        // Entry 3 is the HDCP section. A click on its bar opens it again and adds the 137 of its
        // body, which gives 432.
        part<QCheckBox>(*m_page, sections[3][1])->click();
        QCOMPARE(contents->minimumHeight(), 295 + 137);
    }

    // Without output C1-1 nothing reacts and the form stays as built; the ticks only retry,
    // and once the output is there they fill the rows while the controls stay unconnected.
    void withoutTheFirstOutputNothingReacts()
    {
        // The ids the device list had for the unit's first two outputs; C1-1 then drops out.
        plugUnit("V92LATE", kEveryOutput, {});
        // The ids are taken while output C1-1 is still listed; after the replug there would be
        // none to look up.
        const QString firstId = UtilityToolSdkManager::instance()->getDeviceIdByPid(key(kOutputA));
        const QString secondId = UtilityToolSdkManager::instance()->getDeviceIdByPid(key(kOutputB));
        replugUnit("V92LATE", {kOutputB, kOutputC, kOutputD}, {});
        ManualProgramTime time;
        // Built directly and not through openPage, which would look the first id up anew and pass
        // what it finds now.
        m_page = std::make_unique<WidgetVX92DevInfo>(nullptr, firstId, secondId);
        // The texts as the form built them, to show later that the ticks left them alone.
        const RowTexts builtA = shownRow(*m_page, 'A');
        const RowTexts builtB = shownRow(*m_page, 'B');
        const int mark = eventMark();
        part<QCheckBox>(*m_page, "ckbExpandHdcp")->click();
        part<QRadioButton>(*m_page, "rbHDCPOff")->click();
        QVERIFY(!part<QWidget>(*m_page, "widgetHdcp")->isHidden());
        QVERIFY(!part<QCheckBox>(*m_page, "ckbExpandDownHdcp")->isHidden());
        // 800 is the height the form is built with; a page that found its output starts at 700, as
        // the folding test shows.
        QCOMPARE(part<QWidget>(*m_page, "scrollAreaWidgetContents")->minimumHeight(), 800);
        QCOMPARE(eventsSince(mark), QStringList());
        showDeviceState(time);
        QCOMPARE(shownRow(*m_page, 'A'), builtA);
        QCOMPARE(shownRow(*m_page, 'B'), builtB);

        // The unit returns with the same serial and its four outputs, so the ids the page was
        // built with find their devices again.
        replugUnit("V92LATE", kEveryOutput, {{"sourceMode", 2}});
        setSignal("V92LATE", kOutputA, kFullHd);
        setSignal("V92LATE", kOutputB, kUhd);
        showDeviceState(time);
        // One tick more than usual: the page has to find the output on a tick before its workers
        // can read anything, and a further tick shows what they read.
        finishRuns(*m_page);
        time.advance(1200);
        QCOMPARE(shownRow(*m_page, 'A'), rowOf("HDMI-A", kFullHd));
        QCOMPARE(shownRow(*m_page, 'B'), rowOf("HDMI-B", kUhd));
        QCOMPARE(shownRow(*m_page, 'C'), rowOf("HDMI-A", kFullHd));
        QCOMPARE(shownRow(*m_page, 'D'), rowOf("HDMI-B", kUhd));
        QCOMPARE(checkedSourceRadio(*m_page), QStringLiteral("rbSourceAB"));
        const std::size_t calls = m_bench.bench().callLog().records().size();
        // These clicks come after the output has returned, and still no command is sent, the
        // section stays open and no event is queued. The controls would have been connected when
        // the page was built.
        part<QRadioButton>(*m_page, "rbHDCPOn")->click();
        part<QRadioButton>(*m_page, "rbSourceBB")->click();
        part<QCheckBox>(*m_page, "ckbExpandHdcp")->click();
        QCOMPARE(commandsSent(m_bench.bench(), "V92LATE", kSetHdcp, calls), 0);
        QCOMPARE(commandsSent(m_bench.bench(), "V92LATE", kSetSourceMode, calls), 0);
        QVERIFY(!part<QWidget>(*m_page, "widgetHdcp")->isHidden());
        QCOMPARE(eventsSince(mark), QStringList());
    }

    // The form's texts come back in the new language; rows A and B keep their signal, the
    // source events go once and the box follows.
    void aLanguageChangeRetranslatesTextsAndBox()
    {
        plugUnit("V92LANG", kEveryOutput, {{"sourceMode", 2}});
        setSignal("V92LANG", kOutputA, kFullHd);
        setSignal("V92LANG", kOutputB, kUhd);
        ManualProgramTime time;
        openPage();
        showDeviceState(time);
        // The second unit brings up the box, whose text must follow the language as well.
        plugUnit("V92LANG2", kEveryOutput, {});
        QTRY_COMPARE_WITH_TIMEOUT(UtilityToolSdkManager::instance()->getVX92Count(), 2, kLongWaitMs);
        time.advance(1200);
        auto* box = m_page->findChild<DlgMultiDeviceMessageBox*>();
        QVERIFY(box);
        // Chosen before the mark, so that events of the choice itself are not counted.
        part<QComboBox>(*m_page, "cbSourceDevice")->setCurrentIndex(3);

        const int mark = eventMark();
        m_catalogues.install(4);
        m_page->retranslate();
        // English is back before the first check, so a failing one cannot leave the other language
        // to later tests. The page keeps its German texts, because nothing translates it again.
        m_catalogues.install(LanguageCatalogues::English);
        // The events say "Other" while the combo shows "Andere": the reported value does not
        // follow the language.
        QCOMPARE(eventsSince(mark), (QStringList{QStringLiteral("HdcpVideoAudioSource=Other"),
                                                  QStringLiteral("HdcpXSource=Other X ON")}));
        QCOMPARE(labelText(*m_page, "label_8"), QStringLiteral("Eingangsinformationen"));
        QCOMPARE(labelText(*m_page, "label_11"), QStringLiteral("Letztes Bild"));
        QCOMPARE(part<QComboBox>(*m_page, "cbSourceDevice")->currentIndex(), 3);
        QCOMPARE(part<QComboBox>(*m_page, "cbSourceDevice")->currentText(), QStringLiteral("Andere"));
        // Rows A and B keep their signal; the input labels and rows C and D show the form's
        // texts until the next tick.
        QCOMPARE(shownRow(*m_page, 'A'), rowOf("HDMI-A", kFullHd));
        // The signal is still B's 2160p60, but the input label is back at the form's HDMI-A.
        QCOMPARE(shownRow(*m_page, 'B'), rowOf("HDMI-A", kUhd));
        QCOMPARE(shownRow(*m_page, 'C'), rowOf("HDMI-A", kNone));
        QVERIFY(labelText(*box, "labelMessage").startsWith(u"Der VX92"));
    }

    // Every text of the page is found in every catalogue.
    void everyTextInEveryLanguage_data()
    {
        QTest::addColumn<int>("language");
        for (int language = 0; language < LanguageCatalogues::LanguageCount; ++language)
            QTest::addRow("%d", language) << language;
    }

    void everyTextInEveryLanguage()
    {
        QFETCH(int, language);
        plugUnit("V92TEXT", kEveryOutput, {});
        ManualProgramTime time;
        openPage();
        // The page was opened in English, so the texts checked below come from retranslate and not
        // from its construction.
        m_catalogues.install(language);
        auto* combo = part<QComboBox>(*m_page, "cbSourceDevice");
        // Goes through all sources, as the texts can depend on the one chosen.
        for (int source = 0; source < combo->count(); ++source) {
            combo->setCurrentIndex(source);
            m_page->retranslate();
            // findChildren also returns hidden widgets, so texts of sections not on view are
            // checked too.
            for (const QWidget* widget : m_page->findChildren<QWidget*>()) {
                QStringList texts{widget->toolTip()};
                if (const auto* label = qobject_cast<const QLabel*>(widget))
                    texts << label->text();
                if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
                    texts << button->text();
                if (const auto* box = qobject_cast<const QComboBox*>(widget))
                    texts << box->currentText();
                // A text without a catalogue entry appears as its LAB_ key, and a %1 left over is
                // a placeholder nobody filled.
                for (const QString& text : texts)
                    QVERIFY2(!text.contains(u"LAB_") && !text.contains(u"%1"),
                             qPrintable(widget->objectName() + ": " + text));
            }
        }
        m_catalogues.install(LanguageCatalogues::English);
    }

    // Taking the page off stops its timer, the source-mode hold and both workers at once.
    void releaseDeviceStopsEverythingAtOnce()
    {
        plugUnit("V92REL", kEveryOutput, {});
        ManualProgramTime time;
        openPage();
        // The click starts the 300 ms hold, so that there is one to stop.
        part<QRadioButton>(*m_page, "rbSourceAB")->click();
        // The state timer's period and the source-mode hold; the usage queue may wait too.
        const int waiting = time.pending();
        QVERIFY(QMetaObject::invokeMethod(m_page.get(), "releaseDevice", Qt::DirectConnection));
        // Two waits are gone, the timer's period and the hold. Comparing with the number before
        // allows for others that wait on the same clock.
        QCOMPARE(time.pending(), waiting - 2);
        QVERIFY(workers(*m_page).isEmpty());
        QVERIFY(m_page->findChildren<PageTimer*>().isEmpty());
        const std::size_t mark = m_bench.bench().callLog().records().size();
        // 5000 ms would have held four periods of 1200 ms, so a timer left running would show up
        // as calls.
        time.advance(5000);
        QCOMPARE(callsTo("V92REL", mark), 0);
    }

private:
    static QString key(std::uint16_t productId)
    {
        // Four hex digits in lower case, padded with zeros: 0xb11a gives vid_d7e3&pid_b11a. The
        // same key finds ids and is searched for in device paths.
        return QStringLiteral("vid_d7e3&pid_%1").arg(productId, 4, 16, QLatin1Char('0'));
    }

    void plugUnit(const char* serial, const std::vector<std::uint16_t>& outputs, const json& state)
    {
        Sim::DeviceDescription unit;
        unit.model = *Sim::ModelCatalog::findByName("VX92");
        unit.serial = serial;
        unit.usbProductIds = outputs;
        unit.state = state;
        QVERIFY(m_bench.bench().plug(unit).ok());
        // Recorded before the wait, which takes from this list how often each output should be
        // listed.
        m_plugged.push_back({serial, outputs});
        waitUntilListedAsPlugged();
    }

    // The unit leaves the bus and comes back with these outputs, under the same serial.
    void replugUnit(const char* serial, const std::vector<std::uint16_t>& outputs, const json& state)
    {
        // The unit must be the last one plugged, since the back of the list is dropped. The wait
        // in between lets the old outputs disappear; otherwise their entries could satisfy the
        // wait for the new ones.
        m_bench.unplug(serial);
        m_plugged.pop_back();
        waitUntilListedAsPlugged();
        plugUnit(serial, outputs, state);
    }

    // Discovery lists and drops a unit's outputs one by one, so a wait for one output can end
    // while another is still listed from the unit before, or not listed yet: a page opened
    // then finds the wrong devices. Waits until each output is listed once per plugged unit
    // that has it.
    void waitUntilListedAsPlugged() const
    {
        for (std::uint16_t output : kEveryOutput) {
            const auto hasOutput = [output](const PluggedUnit& unit) {
                return std::find(unit.outputs.begin(), unit.outputs.end(), output) != unit.outputs.end();
            };
            // With two full units the expected count is 2 for each output. With a unit that has C1
            // alone it is 1 for A and B and 0 for C and D.
            const auto plugged = std::count_if(m_plugged.begin(), m_plugged.end(), hasOutput);
            // Keeps the event loop running while it waits, so that discovery can update the lists.
            QTRY_COMPARE_WITH_TIMEOUT(listedSources(output), plugged, kLongWaitMs);
        }
    }

    static qsizetype listedSources(std::uint16_t output)
    {
        const QList<DeviceRecord> sources = SdkDeviceLists::videoSources();
        return std::count_if(sources.begin(), sources.end(),
                             [&](const DeviceRecord& source) { return source.path.contains(key(output)); });
    }

    // The page as the device list builds it: with the ids of the first two outputs.
    void openPage()
    {
        // The lookup goes by product id and not by serial, so tests plug a second unit only after
        // the page is open.
        UtilityToolSdkManager* cache = UtilityToolSdkManager::instance();
        m_page = std::make_unique<WidgetVX92DevInfo>(nullptr, cache->getDeviceIdByPid(key(kOutputA)),
                                                     cache->getDeviceIdByPid(key(kOutputB)));
    }

    // The workers' runs from construction end; the tick after one period shows them.
    void showDeviceState(ManualProgramTime& time) const { showDeviceState(time, *m_page); }

    static void showDeviceState(ManualProgramTime& time, const QWidget& page)
    {
        // A tick shows runs that have ended, so they are waited for before each advance. The first
        // tick shows the runs from construction and starts new ones, which the second shows; the
        // clock moves 2400 ms in all.
        finishRuns(page);
        time.advance(1200);
        finishRuns(page);
        time.advance(1200);
    }

    void setUnitState(const char* serial, const json& patch) const
    {
        // A merge patch replaces the named keys and keeps the rest: {"sourceMode": 1} leaves the
        // HDCP switch as it is.
        m_bench.bench().device(serial)->updateState([&](json& state) { state.merge_patch(patch); });
    }

    // Replaces the output's own block of the selector.
    void setOutputBlock(const char* serial, std::uint16_t output, const json& block) const
    {
        m_bench.bench().device(serial)->updateState([&](json& state) {
            // Indexing a json value that is not const creates missing entries as null, so the
            // first block of an output finds no array here and the loop below runs over an empty
            // one.
            json& blocks = state["outputs"][Sim::UvcExtensionUnitProtocol::outputName(output)]["blocks"];
            json kept = json::array();
            for (const json& own : blocks.is_array() ? blocks : json::array()) {
                // Leaves out the block being replaced, so there is one per selector and an
                // output's signal (10) and settings (11) can stand side by side.
                if (own["selector"] != block["selector"])
                    kept.push_back(own);
            }
            kept.push_back(block);
            blocks = kept;
        });
    }

    void setSignal(const char* serial, std::uint16_t output, const Signal& signal) const
    {
        setOutputBlock(serial, output, inputStateBlock(signal.timingIndex));
    }

    // Each output's own capture settings block (selector 11), the frozen frame in byte 27.
    void setFrozenFrame(const char* serial, int mode, const std::vector<std::uint16_t>& outputs) const
    {
        // Starts from a copy of the unit's shared block, so the bytes other than 27 keep their
        // values.
        json block = settingsBlock(serial);
        block["data"][27] = mode;
        for (std::uint16_t output : outputs)
            setOutputBlock(serial, output, block);
    }

    json settingsBlock(const char* serial) const
    {
        const json state = m_bench.bench().device(serial)->state();
        for (const json& block : state["extensionUnit"]["blocks"]) {
            if (block["selector"] == 11)
                return block;
        }
        // Ends the program, so no value has to be returned for a unit without the block.
        qFatal("no settings block");
    }

    // The frozen frame an output keeps in its own settings block; -1 without one.
    int frozenFrameOf(const char* serial, std::uint16_t output) const
    {
        const json state = m_bench.bench().device(serial)->state();
        const std::string name = Sim::UvcExtensionUnitProtocol::outputName(output);
        // Checked first because indexing a const json value with a missing key is not allowed. An
        // output gets an entry once something has been written to it.
        if (!state.contains("outputs") || !state["outputs"].contains(name))
            return -1;
        for (const json& block : state["outputs"][name]["blocks"]) {
            if (block["selector"] == 11)
                return block["data"][27].get<int>();
        }
        return -1;
    }

    std::string pathOf(const char* serial, std::uint16_t output) const
    {
        const Sim::BenchDevice& unit = *m_bench.bench().device(serial);
        // Goes through the unit's video paths until one belongs to the output; the checker is
        // scripted by this full path.
        for (const std::string& path : Sim::BenchVideoPath::of(unit)) {
            if (Sim::BenchVideoPath::productIdOf(unit, path) == output)
                return path;
        }
        qFatal("no path");
    }

    int callsTo(const char* serial, std::size_t from) const
    {
        const std::vector<Sim::CallRecord> records = m_bench.bench().callLog().records();
        int count = 0;
        // Starts at the mark, so calls from before it, those of earlier tests included, are left
        // out.
        for (std::size_t index = from; index < records.size(); ++index)
            count += records[index].serial == serial ? 1 : 0;
        return count;
    }

    // The occupancy checker beside the test program: scripted cameras.
    void script(const char* path, const char* holder, const char* users)
    {
        // Loaded on first use and kept in a member, so later calls reach the same library and its
        // script.
        if (!m_vistrel.isLoaded()) {
            m_vistrel.setFileName(QCoreApplication::applicationDirPath() + "/libVistrel.so");
            QVERIFY2(m_vistrel.load(), qPrintable(m_vistrel.errorString()));
        }
        using Script = void (*)(const char*, const char*, const char*);
        // The symbol is resolved by name, and nothing checks that its parameters agree with
        // Script; the two must be changed together.
        const auto scriptCameras = reinterpret_cast<Script>(m_vistrel.resolve("fakeVistrelScript"));
        QVERIFY(scriptCameras);
        scriptCameras(path, holder, users);
    }

    SettingsFolder m_folder;
    LanguageCatalogues m_catalogues;
    // Declared before the page, so it is destroyed after it and the page does not outlive the
    // units it reads.
    AppBench m_bench{{}, AppBench::Time::Virtual};
    // What the test believes is plugged in. waitUntilListedAsPlugged compares discovery with it,
    // so whoever plugs or unplugs has to update the list.
    struct PluggedUnit {
        std::string serial;
        std::vector<std::uint16_t> outputs;
    };
    std::vector<PluggedUnit> m_plugged;
    std::unique_ptr<WidgetVX92DevInfo> m_page;
    QLibrary m_vistrel;
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestVX92InfoPage)
#include "test_vx92_info_page.moc"
