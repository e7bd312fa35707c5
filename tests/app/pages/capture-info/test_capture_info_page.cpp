/*
 * Checks what the capture-information pages of seven capture models show, write to the device and
 * queue as analytics events, with simulated devices behind them. A table describes how the members
 * differ, and many tests take one row per member from it. A test typically puts a state on the
 * bench device, builds the page for that device's id, ends the worker's run and fires the page's
 * timer by hand, then reads the page's widgets, the device state or the event queue. The bench,
 * the language and the event queue are shared by all tests, so HDCP and faults are reset before
 * each row, event checks start from a mark, and tests that change firmware or unplug a box use
 * serials of their own.
 */
#include "AppBench.h"
#include "LongWait.h"
#include "ManualProgramTime.h"
#include "ModelSets.h"
#include "SettingsFolder.h"
#include "ShellTestSupport.h"

#include "pages/capture-info/WidgetVX16DUO1DevInfo.h"
#include "pages/capture-info/WidgetVX16DUO2DevInfo.h"
#include "pages/capture-info/WidgetVX17DevInfo.h"
#include "pages/capture-info/WidgetVX18DevInfo.h"
#include "pages/capture-info/WidgetVX19DevInfo.h"
#include "pages/capture-info/WidgetVX48G2DevInfo.h"
#include "pages/capture-info/WidgetVX85DevInfo.h"
#include "platform/PageTimer.h"
#include "pages/common/PageRoutines.h"
#include "services/AnalyticsKeys.h"
#include "services/DelegateGoogleAnalyticsV4.h"
#include "services/DeviceStateWorker.h"
#include "services/TorvModelTable.h"
#include "services/UtilityToolSdkManager.h"
#include "widgets/DlgTipOldVersionMessageBox.h"
#include "shell/LanguageCatalogues.h"
#include "shell/PageFactory.h"

#include "sim/Bench.h"
#include "sim/BenchDevice.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLibrary>
#include <QScrollArea>
#include <QScrollBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QThread>
#include <QWheelEvent>
#include <QtTest>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <memory>

using nlohmann::json;

namespace {

// How the page finds its first reading: a worker that waits for a controller, a worker that
// starts at construction whatever, or the GUI thread on each tick.
enum class Polling { WorkerWithDevice, WorkerAtOnce, GuiThread };

// One member of the family on the bench: its page, the serial of the device its page is
// shown for, and what the member does differently.
struct Member {
    // The row key: data functions pass this name on and member() finds the entry again by it, so
    // it has to be unique in the table.
    const char* pageClass;
    // Becomes part of the signal labels' object names, as in labelVX19VideoFormat, and is the
    // model plugged in again by the late-device test.
    const char* modelCode;
    // Matched against the recognised device's type in idOf(), and the key to the model's identity
    // in the model table.
    TORV_DEVICE_TYPE type;
    // A borrowed pointer: the table uses literals, but a serial built at run time has to outlive
    // the Member that holds it.
    const char* serial;
    Polling polling;
    bool wheelGuarded;      // the wheel changes neither the sliders nor the source combo
    bool occupancyAtStart;  // asks who holds the device at construction
    bool reopensOnTick;     // a tick without a controller opens the device again
    // Hands back a page without a parent, so the caller owns it; open() wraps it in a unique_ptr
    // at once.
    std::function<DevicePage*(const QString& deviceId)> make;
    // Worked out from polling, so the table's rows leave it out. It has to stay declared after
    // polling, because members are initialised in order of declaration.
    bool workerPolled = polling != Polling::GuiThread;
};

// Hides the page's class behind one signature, so that pages of different types fit in one table.
// Page needs a constructor taking a parent and a device id, and has to derive from DevicePage.
template <class Page>
std::function<DevicePage*(const QString&)> maker()
{
    return [](const QString& deviceId) { return new Page(nullptr, deviceId); };
}

// Short names that keep the table's rows readable; WorkerAtOnce also selects the branch for
// workers that run without a controller.
constexpr auto WorkerWithDevice = Polling::WorkerWithDevice;
constexpr auto WorkerAtOnce = Polling::WorkerAtOnce;
constexpr auto GuiThread = Polling::GuiThread;

// The columns after the serial are polling, wheelGuarded, occupancyAtStart and reopensOnTick. A
// new row joins every test that uses addMemberRows() or addMemberSwitchRows(), and needs a device
// with its serial on the bench.
const Member kMembers[] = {
    {"WidgetVX48G2DevInfo", "VX48G2", TORV_DEVICE_VX48G2, "G2A1", WorkerWithDevice, true, true, true,
     maker<WidgetVX48G2DevInfo>()},
    {"WidgetVX85DevInfo", "VX85", TORV_DEVICE_VX85, "V85A1", WorkerWithDevice, true, true, true,
     maker<WidgetVX85DevInfo>()},
    {"WidgetVX17DevInfo", "VX17", TORV_DEVICE_VX17, "V17A1", WorkerAtOnce, false, true, true,
     maker<WidgetVX17DevInfo>()},
    {"WidgetVX19DevInfo", "VX19", TORV_DEVICE_VX19, "V19A1", WorkerAtOnce, false, true, true,
     maker<WidgetVX19DevInfo>()},
    {"WidgetVX16DUO1DevInfo", "VX16DUO1", TORV_DEVICE_VX16DUO1, "V16D1", GuiThread, false, false, false,
     maker<WidgetVX16DUO1DevInfo>()},
    {"WidgetVX16DUO2DevInfo", "VX16DUO2", TORV_DEVICE_VX16DUO2, "V16D2", GuiThread, false, false, false,
     maker<WidgetVX16DUO2DevInfo>()},
    {"WidgetVX18DevInfo", "VX18", TORV_DEVICE_VX18, "V18A1", GuiThread, false, false, false,
     maker<WidgetVX18DevInfo>()},
};

// Looks the row's entry up by page class. An unknown name is a mistake in the test's data, so it
// ends the program, which is why nothing is returned after the loop.
const Member& member(const QString& pageClass)
{
    for (const Member& candidate : kMembers) {
        if (pageClass == QLatin1String(candidate.pageClass))
            return candidate;
    }
    qFatal("no member %s", qPrintable(pageClass));
}

// The same member shown for another device of its model.
Member onDevice(const Member& shown, const char* serial)
{
    // Works on a copy, so the shared table keeps its own serial and the later tests still find
    // their usual devices.
    Member moved = shown;
    moved.serial = serial;
    return moved;
}

// The input signals of the tests as the two chip families present them: the capture chip of
// the USB boxes through its 40-byte timing block, the PCIe cards through their signal record.
struct Signal {
    // Goes into the test row's name only.
    const char* name;
    // A patch for the device's state, merged by setState(); which of the two patches applies
    // follows from onChip().
    json chipState;
    json cardState;
    // The texts expected on the chip's pages. They differ from the cards' texts in the rate: 60 Hz
    // reads "60" here and "60.0" on a card.
    const char* video;
    const char* audio;
    const char* cardVideo;
    const char* cardAudio;
};

// The chip's timing block: flags, active height (per field), width, rate in hundredths,
// dynamic range (0x10 HDR) and the depth code (0: 8 bit, 1: 10 bit).
json timingBlock(bool interlaced, int width, int fieldHeight, int rateHundredths, bool hdr, int depthCode)
{
    // Bytes that are not set below stay zero, and the block keeps its full 40 entries whatever the
    // signal.
    std::vector<int> block(40, 0);
    // With this flag set the height is that of one field: 540 lines here are shown as 1080i.
    block[0] = interlaced ? 1 : 0;
    // Two-byte values go in low byte first. A height of 1080 is 4 * 256 + 56, so byte 6 takes 56
    // and byte 7 takes 4; a rate of 6000 becomes 112 and 23.
    block[6] = fieldHeight & 0xFF;
    block[7] = fieldHeight >> 8;
    block[8] = width & 0xFF;
    block[9] = width >> 8;
    block[14] = rateHundredths & 0xFF;
    block[15] = rateHundredths >> 8;
    block[18] = hdr ? 0x10 : 0x00;
    block[24] = depthCode;
    return block;
}

// The audio rate is the chip's own code, not hertz. In the signals below 7 is shown as 48 kHz, 4
// as 44.1 kHz and 1 as 32 kHz.
json chipSignal(const json& block, int audioCode)
{
    return {{"videoStable", 1}, {"rawTiming", block}, {"audioSamplingRate", audioCode}};
}

// Unlike the chip's block, this takes the full frame height even for interlaced video, the refresh
// rate in whole hertz, the depth in bits and the audio rate in hertz.
json cardSignal(int width, int height, int hz, bool interlaced, int depth, bool hdr, int audioHz)
{
    return {{"signal",
             {{"present", true}, {"width", width}, {"height", height}, {"refreshHz", hz}, {"interlaced", interlaced},
              {"bitDepth", depth}, {"hdr", hdr}, {"audioRateHz", audioHz}}}};
}

// The chip's patch replaces the whole timing block, since a merge replaces arrays outright. The
// card's patch changes present alone: a size or rate from an earlier signal stays in the state
// beneath it, so the page has to go by present to show N/A.
const Signal kNoSignal{"no signal",
                       {{"videoStable", 0}, {"rawTiming", std::vector<int>(40, 0)}, {"audioSamplingRate", 0}},
                       {{"signal", {{"present", false}}}},
                       "N/A",
                       "N/A",
                       "N/A",
                       "N/A"};
// The usual first signal of a test: 6000 hundredths is 60 Hz, which the chip's pages write without
// decimals.
const Signal k1080p60{"1080p60",
                      chipSignal(timingBlock(false, 1920, 1080, 6000, false, 0), 7),
                      cardSignal(1920, 1080, 60, false, 8, false, 48000),
                      "1920x1080p / 60 Hz(FPS) / 8 bit / SDR",
                      "48 kHz",
                      "1920x1080p / 60.0 Hz(FPS) / 8 bit / SDR",
                      "48 kHz"};
// Differs from k1080p60 in size, rate, depth, dynamic range and audio rate, so a switch from one
// to the other shows whether a page has read the device again. The chip's 5994 hundredths gives
// 59.94 Hz, while the card's record carries 30.
const Signal k4kHdr{"4K HDR",
                    chipSignal(timingBlock(false, 3840, 2160, 5994, true, 1), 4),
                    cardSignal(3840, 2160, 30, false, 10, true, 44100),
                    "3840x2160p / 59.94 Hz(FPS) / 10 bit / HDR",
                    "44.1 kHz",
                    "3840x2160p / 30.0 Hz(FPS) / 10 bit / HDR",
                    "44.1 kHz"};
// One picture described in two ways: the chip gets 540 lines per field, the card the full 1080,
// and both are expected as 1080i.
const Signal kInterlaced{"interlaced",
                         chipSignal(timingBlock(true, 1920, 540, 5994, false, 0), 1),
                         cardSignal(1920, 1080, 60, true, 8, false, 48000),
                         "1920x1080i / 59.94 Hz(FPS) / 8 bit / SDR",
                         "32 kHz",
                         "1920x1080i / 60.0 Hz(FPS) / 8 bit / SDR",
                         "48 kHz"};

// The worker-polled members are the USB boxes on the capture chip; the others are PCIe cards.
bool onChip(const Member& shown)
{
    // State patches and expected texts both hang on this, so a USB box polled on the GUI thread
    // would need a column of its own instead of this shortcut.
    return shown.workerPolled;
}

// Lets one Signal serve both families: a test names the signal, and the member decides which
// wording to expect.
QString videoOf(const Member& shown, const Signal& signal)
{
    return QString::fromLatin1(onChip(shown) ? signal.video : signal.cardVideo);
}

QString audioOf(const Member& shown, const Signal& signal)
{
    return QString::fromLatin1(onChip(shown) ? signal.audio : signal.cardAudio);
}

// Finds a widget at any depth by name and type; a widget of another type counts as missing. It
// ends the program rather than return null, so callers use the result without a check.
template <class Widget>
Widget* part(const QWidget& page, const QString& name)
{
    auto* widget = page.findChild<Widget*>(name);
    if (!widget)
        qFatal("no %s on the page", qPrintable(name));
    return widget;
}

// Goes by type among the page's direct children, since the timer is looked up without a name. It
// counts on the page holding one PageTimer at that level; timers inside child widgets are left
// out.
PageTimer* stateTimer(const QWidget& page)
{
    return page.findChild<PageTimer*>(QString(), Qt::FindDirectChildrenOnly);
}

// Null on the pages polled on the GUI thread, which the tests use to tell the two kinds apart. A
// page can own other threads too, so this relies on the worker being the one that findChild meets
// first.
QThread* worker(const QWidget& page)
{
    return page.findChild<QThread*>(QString(), Qt::FindDirectChildrenOnly);
}

// Whether any of the page's threads (its worker, its mixer's paths) is still running.
bool threadsRunning(const QWidget& page)
{
    // Takes every direct child thread, unlike worker(), because a mixer's thread can go on making
    // device calls after the state worker has ended.
    const QList<QThread*> threads = page.findChildren<QThread*>(QString(), Qt::FindDirectChildrenOnly);
    return std::any_of(threads.cbegin(), threads.cend(), [](const QThread* thread) { return thread->isRunning(); });
}

// One tick of the page's state timer.
void tick(const QWidget& page)
{
    // Raises the timer's signal by name, so a test neither waits out the interval nor depends on
    // the timer being active. A failed check in a helper like this is recorded but leaves only the
    // helper; the test function goes on.
    QVERIFY(QMetaObject::invokeMethod(stateTimer(page), "timeout"));
}

// Lets the worker's run under way end, so that the next tick shows what it read.
void finishRun(const QWidget& page)
{
    // A page without a worker has nothing to wait for, and wait() returns at once for a thread
    // that was not started or has already ended.
    if (QThread* thread = worker(page))
        thread->wait();
}

// The device's state as the page shows it: the worker's run ends, then one tick.
void refresh(const QWidget& page)
{
    // The wait has to come first: the tick shows what a finished run has read. On the worker's
    // pages that tick also starts the next run, so a run may be under way when this returns.
    finishRun(page);
    tick(page);
}

// Everything queued from the mark on, in order; empty when nothing was added.
QList<AnalyticsEvent> eventsSince(int mark)
{
    return DelegateGoogleAnalyticsV4::instance()->queuedEvents().mid(mark);
}

// The queue belongs to the whole program and still holds earlier tests' events, so a test takes
// this count just before the action it checks.
int eventMark()
{
    return DelegateGoogleAnalyticsV4::instance()->queuedEventCount();
}

// Turns events into texts such as "HdcpDetection=On", so a whole sequence compares as a list and a
// failure prints readably. Parameters other than the result are dropped.
QStringList describe(const QList<AnalyticsEvent>& events)
{
    QStringList texts;
    for (const AnalyticsEvent& event : events)
        texts << event.name + u'=' + event.params.value(AnalyticsKeys::Result);
    return texts;
}

// The chip keeps its switches as numbers, the cards as flags.
json switchState(bool onChipFamily, bool on)
{
    return onChipFamily ? json(on ? 1 : 0) : json(on);
}

// The scrolling column's minimum height, which the section toggles keep.
int contentHeight(const QWidget& page)
{
    // The minimum height can be read without showing the page, whereas the actual height depends
    // on the layout and the viewport.
    return part<QWidget>(page, "scrollAreaWidgetContents")->minimumHeight();
}

// Shown once the page is: there, and neither it nor a parent below the page hidden.
bool shownOn(const QWidget& page, const char* name)
{
    // isVisibleTo() answers as if the page itself were shown, so tests need not open a window. A
    // widget the form lacks counts as not shown, just like a hidden one, which lets one list cover
    // both.
    const auto* widget = page.findChild<QWidget*>(QLatin1String(name));
    return widget && widget->isVisibleTo(&page);
}

// The width of a fixed gap in a row's layout, by its place in the row.
int gapWidth(const QWidget& page, const char* row, int index)
{
    // The index counts widgets and gaps alike and has to lie within the row. An item that is not a
    // gap gives -1, which matches no expected width.
    QSpacerItem* gap = part<QWidget>(page, row)->layout()->itemAt(index)->spacerItem();
    return gap ? gap->sizeHint().width() : -1;
}

// The occupancy checker beside the test program answers from a script: each camera path with
// the application that holds it.
using OccupancyScript = void (*)(const char* path, const char* holder, const char* users);

OccupancyScript occupancyScript()
{
    // Static, so later calls reuse the library that the first resolve loaded.
    static QLibrary checker(QCoreApplication::applicationDirPath() + QStringLiteral("/libVistrel.so"));
    // The symbol arrives as an untyped function pointer, so the compiler cannot check the cast:
    // OccupancyScript has to match the exported function's signature exactly.
    const auto script = reinterpret_cast<OccupancyScript>(checker.resolve("fakeVistrelScript"));
    if (!script)
        qFatal("no scripted occupancy checker: %s", qPrintable(checker.errorString()));
    return script;
}

// Reads the setting back in either family's form. Any number but 0 counts as on, and a value that
// is neither flag nor number makes get throw instead of passing for off.
bool switchOf(const json& value)
{
    return value.is_boolean() ? value.get<bool>() : value.get<int>() != 0;
}

// The column's name and type have to match the QFETCH in each test that takes its rows from here.
void addMemberRows()
{
    QTest::addColumn<QString>("pageClass");
    for (const Member& shown : kMembers)
        QTest::newRow(shown.pageClass) << QString::fromLatin1(shown.pageClass);
}

// Every member with the switch on, then off.
void addMemberSwitchRows(const char* switchColumn)
{
    // The caller names the second column after the variable its test fetches: "enable" for the
    // click, "enabled" for the setting found at construction.
    QTest::addColumn<QString>("pageClass");
    QTest::addColumn<bool>(switchColumn);
    for (const Member& shown : kMembers) {
        QTest::addRow("%s on", shown.pageClass) << QString(shown.pageClass) << true;
        QTest::addRow("%s off", shown.pageClass) << QString(shown.pageClass) << false;
    }
}

} // namespace

// Qt Test calls the private slots in order: initTestCase() once, then init() before every row of
// every test, with a slot named X_data supplying the rows of X. The helpers after private: are not
// run as tests.
class TestCaptureInfoPage : public QObject {
    Q_OBJECT

private slots:
    // The settings and the language are in place before the SDK starts, and the tests start only
    // once recognition lists all the devices. A failure here stops the whole class, as no later
    // test could find its device ids.
    void initTestCase()
    {
        m_folder.writeFile("GAV4_MEASUREMENT_ID=G-TEST1\nGAV4_API_SECRET=secret\nAgreeUecImprovement=true\n"
                           "FirstExecuteProgram=true\n");
        m_catalogues.install(LanguageCatalogues::English);
        // The twin card shows as two capture devices, told apart by their names.
        m_bench.plug("VX16D", "V16D1", "Brightrun Twin - 1");
        // Same model and name as the first channel but for the final number, so the name is what
        // separates the two.
        m_bench.plug("VX16D", "V16D2", "Brightrun Twin - 2");
        QVERIFY(UtilityToolSdkManager::instance()->initSdk());
        // The twenty devices of m_bench and the two twin channels make 22. Recognition may still
        // be running when initSdk() returns, hence the wait; adding a device to the bench means
        // raising this number.
        QTRY_COMPARE_WITH_TIMEOUT(AppBench::deviceMap().size(), 22, kLongWaitMs);
    }

    // Every group A model is a member here or has its page tested on its own: one in neither
    // fails by its key.
    void membersAreEveryGroupAModel()
    {
        ModelSets::Keys listed = {"VX92"};  // test_vx92_info_page
        for (const Member& shown : kMembers)
            listed.insert(ModelSets::keyOf(shown.type));
        const QByteArray gap = ModelSets::gap(ModelSets::ofFamily(TorvPageFamily::CaptureGroupA), listed);
        QVERIFY2(gap.isEmpty(), gap.constData());
    }

    // Runs before each data row, not once per test function. HDCP goes back on for the table's own
    // devices, which the events ending in "X ON" count on, and faults set by a test do not reach
    // the next. Signals are left as they are, so a test that reads one sets it first.
    void init()
    {
        for (const Member& shown : kMembers)
            setHdcp(shown, true);
        m_bench.bench().faults().clear();
    }

    // Passes the signal as an index into kSignals, since an int goes through QFETCH without
    // registering Signal with Qt's type system. Seven members with four signals give 28 rows.
    void showsTheSignalText_data()
    {
        QTest::addColumn<QString>("pageClass");
        QTest::addColumn<int>("signal");
        for (const Member& shown : kMembers) {
            for (int signal = 0; signal < int(std::size(kSignals)); ++signal)
                QTest::addRow("%s %s", shown.pageClass, kSignals[signal]->name) << QString(shown.pageClass) << signal;
        }
    }

    void showsTheSignalText()
    {
        QFETCH(QString, pageClass);
        QFETCH(int, signal);
        const Member& shown = member(pageClass);
        // Set before the page is built, because a worker may read the device during construction.
        // One refresh is then enough for either kind of page.
        setSignal(shown, *kSignals[signal]);
        const auto page = open(shown);
        refresh(*page);
        QCOMPARE(videoLabel(shown, *page)->text(), videoOf(shown, *kSignals[signal]));
        QCOMPARE(audioLabel(shown, *page)->text(), audioOf(shown, *kSignals[signal]));
    }

    // The worker's pages show what its previous run read, one tick behind the device; the
    // others read the device on the tick itself.
    void pollsAsItsRowSays_data() { addMemberRows(); }

    void pollsAsItsRowSays()
    {
        QFETCH(QString, pageClass);
        const Member& shown = member(pageClass);
        setSignal(shown, k1080p60);
        const auto page = open(shown);
        QCOMPARE(stateTimer(*page)->interval(), 3500);
        QVERIFY(stateTimer(*page)->isActive());
        QCOMPARE(worker(*page) != nullptr, shown.workerPolled);
        refresh(*page);
        // The tick inside refresh() has started another run. It has to end while the device still
        // carries 1080p60; otherwise it could read the 4K signal and the next tick would show it
        // too early.
        finishRun(*page);

        setSignal(shown, k4kHdr);
        tick(*page);
        // After one tick a worker's page still shows the 1080p60 its finished run had read, while
        // a GUI-thread page already shows 4K. The refresh that follows brings the worker's page
        // level.
        const Signal& shownAtOnce = shown.workerPolled ? k1080p60 : k4kHdr;
        QCOMPARE(videoLabel(shown, *page)->text(), videoOf(shown, shownAtOnce));
        refresh(*page);
        QCOMPARE(videoLabel(shown, *page)->text(), videoOf(shown, k4kHdr));
    }

    void hdcpSwitchWritesTheDeviceAndQueuesTheChoice_data() { addMemberSwitchRows("enable"); }

    void hdcpSwitchWritesTheDeviceAndQueuesTheChoice()
    {
        QFETCH(QString, pageClass);
        QFETCH(bool, enable);
        const Member& shown = member(pageClass);
        // The device starts at the opposite setting, so the value read afterwards can only come
        // from the click's own write.
        setHdcp(shown, !enable);
        const auto page = open(shown);
        // Taken after the page is built, because construction queues source events of its own.
        const int mark = eventMark();
        part<QRadioButton>(*page, enable ? "rbHDCPOn" : "rbHDCPOff")->click();
        QCOMPARE(switchOf(device(shown).state()["hdcpMode"]), enable);
        QCOMPARE(describe(eventsSince(mark)), QStringList{QStringLiteral("HdcpDetection=") + (enable ? "On" : "Off")});
    }

    // The radios take the device's setting before the first source events, which carry it.
    void constructionEventsCarryTheDevicesHdcpSetting_data() { addMemberSwitchRows("enabled"); }

    void constructionEventsCarryTheDevicesHdcpSetting()
    {
        QFETCH(QString, pageClass);
        QFETCH(bool, enabled);
        const Member& shown = member(pageClass);
        setHdcp(shown, enabled);
        // Here the mark comes before the page is built, since the events of construction are the
        // ones under test.
        const int mark = eventMark();
        const auto page = open(shown);
        QCOMPARE(part<QRadioButton>(*page, "rbHDCPOn")->isChecked(), enabled);
        // The full list is compared, so an extra event, a missing one or a changed order fails as
        // well.
        QCOMPARE(describe(eventsSince(mark)),
                 (QStringList{QStringLiteral("HdcpVideoAudioSource=PS4/PS5(Default)"),
                              QStringLiteral("HdcpXSource=PS4/PS5(Default) X ") + (enabled ? "ON" : "OFF")}));
    }

    void withoutAnApplicationTheOccupancyIsNone_data() { addMemberRows(); }

    void withoutAnApplicationTheOccupancyIsNone()
    {
        QFETCH(QString, pageClass);
        const Member& shown = member(pageClass);
        const int mark = eventMark();
        const auto page = open(shown);
        QCOMPARE(part<QLabel>(*page, "lblOccupied")->text(), QStringLiteral("None"));
        // isHidden() is used because the page is not shown: isVisible() would be false for every
        // widget on it and prove nothing.
        QVERIFY(part<QPushButton>(*page, "btnHelp")->isHidden());
        part<QPushButton>(*page, "btnRefresh")->click();
        QVERIFY(part<QPushButton>(*page, "btnHelp")->isHidden());
        // Looks for occupancy events by name instead of expecting an empty list, as construction
        // has queued its two source events by now.
        for (const AnalyticsEvent& event : eventsSince(mark))
            QVERIFY(event.name != AnalyticsKeys::OccupyApp);
    }

    // These serials serve the old version alone, because the version stays on the bench device
    // after the test.
    void oldFirmwareClosesTheProgramAfterItsBox_data()
    {
        QTest::addColumn<QString>("pageClass");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("button");
        QTest::newRow("VX48G2 OK") << "WidgetVX48G2DevInfo" << "G2F43" << "btnOk";
        QTest::newRow("VX48G2 Cancel") << "WidgetVX48G2DevInfo" << "G2F43" << "btnCancel";
        QTest::newRow("VX85 Cancel") << "WidgetVX85DevInfo" << "V85F43" << "btnCancel";
    }

    void oldFirmwareClosesTheProgramAfterItsBox()
    {
        QFETCH(QString, pageClass);
        QFETCH(QString, serial);
        QFETCH(QString, button);
        // Member keeps only a pointer to the serial, so the bytes need a named variable that lives
        // as long as shown does.
        const QByteArray serialText = serial.toLatin1();
        const Member shown = onDevice(member(pageClass), serialText.constData());
        // Has to be on the device before the page is built: the page decides about the box during
        // construction, as the timer already pending below shows.
        setState(shown, {{"customerVersion", "1.0.4.3"}});
        // Created ahead of the page so that the page's delayed call is held here and fires only
        // when the test advances the time.
        ManualProgramTime timers;
        UrlCatcher urls;
        const auto page = open(shown);
        QSignalSpy exits(page.get(), &DevicePage::notifyExitApp);
        // Pins the delay from both sides: at 999 ms the call is still pending, and one millisecond
        // more opens the box.
        timers.advance(999);
        QCOMPARE(timers.pending(page.get()), 1);

        bool boxShown = false;
        // Arranged before the last millisecond passes, because the box is modal and holds up the
        // call that opens it until a button is pressed. boxShown is set ahead of the parent check,
        // so a wrong parent is not reported as a missing box too.
        whenModalOpens<DlgTipOldVersionMessageBox>("Reminder", button, [&](DlgTipOldVersionMessageBox& box) {
            boxShown = true;
            QCOMPARE(box.parentWidget(), page.get());
        });
        timers.advance(1);
        QVERIFY(boxShown);
        QCOMPARE(exits.count(), 1);
        // Either button leads to the exit signal; OK also opens one link.
        QCOMPARE(urls.opened.size(), button == "btnOk" ? 1 : 0);
    }

    void otherFirmwareShowsNoBox_data()
    {
        QTest::addColumn<QString>("pageClass");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("version");
        QTest::newRow("longer") << "WidgetVX48G2DevInfo" << "G2F430" << "1.0.4.30";
        QTest::newRow("shorter") << "WidgetVX48G2DevInfo" << "G2F4" << "1.0.4";
        QTest::newRow("empty") << "WidgetVX48G2DevInfo" << "G2FE" << "";
        QTest::newRow("member without the tip") << "WidgetVX17DevInfo" << "V17F43" << "1.0.4.3";
    }

    void otherFirmwareShowsNoBox()
    {
        QFETCH(QString, pageClass);
        QFETCH(QString, serial);
        QFETCH(QString, version);
        const QByteArray serialText = serial.toLatin1();
        const Member shown = onDevice(member(pageClass), serialText.constData());
        setState(shown, {{"customerVersion", version.toStdString()}});
        ManualProgramTime timers;
        const auto page = open(shown);
        // It is enough that nothing is pending: the box is scheduled during construction, so no
        // time needs to pass.
        QCOMPARE(timers.pending(page.get()), 0);
    }

    // A read that fails leaves the last reading on the screen, wherever in the read it fails.
    void lastReadingStaysAfterAFailedRead_data()
    {
        // Only the members on the chip get rows, because both failing calls belong to the chip.
        // Four members with two calls give eight rows.
        QTest::addColumn<QString>("pageClass");
        QTest::addColumn<QString>("failingCall");
        for (const Member& shown : kMembers) {
            if (!onChip(shown))
                continue;
            QTest::addRow("%s video", shown.pageClass) << QString(shown.pageClass) << "chip.AT_HdmiRX_Get_VideoStable";
            QTest::addRow("%s audio", shown.pageClass) << QString(shown.pageClass)
                                                       << "chip.AT_Audio_Get_HdmiRX_AudioSamplingRate";
        }
    }

    void lastReadingStaysAfterAFailedRead()
    {
        QFETCH(QString, pageClass);
        QFETCH(QString, failingCall);
        const Member& shown = member(pageClass);
        setSignal(shown, k1080p60);
        const auto page = open(shown);
        refresh(*page);
        finishRun(*page);
        // Set only after the run under way has ended, so the last good run lies wholly before the
        // fault and the following runs wholly after it.
        m_bench.bench().faults().failAlways(shown.serial, failingCall.toStdString(), {});
        // The new signal shows up a page that takes over part of a failed read: one changed field
        // would already differ from the 1080p60 text.
        setSignal(shown, k4kHdr);
        // One refresh would prove little on these pages: its tick shows the good run from before
        // the fault and starts the first failing one. The second and third ticks then each meet a
        // failed run.
        for (int run = 0; run < 3; ++run)
            refresh(*page);
        QCOMPARE(videoLabel(shown, *page)->text(), videoOf(shown, k1080p60));
        QCOMPARE(audioLabel(shown, *page)->text(), audioOf(shown, k1080p60));
    }

    // Once the device has left, the cache has no controller for the page: its handlers and its
    // worker go on without one, and the last reading stays.
    void aGoneDeviceBreaksNoHandler_data()
    {
        // The unplugged devices do not come back, so each row has a serial that no other test
        // uses.
        QTest::addColumn<QString>("pageClass");
        QTest::addColumn<QString>("serial");
        QTest::newRow("worker") << "WidgetVX48G2DevInfo" << "G2GONE";
        QTest::newRow("GUI thread") << "WidgetVX18DevInfo" << "V18GONE";
        QTest::newRow("fixed form, worker") << "WidgetVX17DevInfo" << "V17GONE";
        QTest::newRow("three sections") << "WidgetVX19DevInfo" << "V19GONE";
    }

    void aGoneDeviceBreaksNoHandler()
    {
        QFETCH(QString, pageClass);
        QFETCH(QString, serial);
        const QByteArray serialText = serial.toLatin1();
        const Member shown = onDevice(member(pageClass), serialText.constData());
        setSignal(shown, k1080p60);
        const auto page = open(shown);
        refresh(*page);
        // On the worker's pages the refresh above has just started a run, so the device may leave
        // in the middle of it.
        unplug(shown);

        // Gives the page several ticks in which it looks for its device and finds none.
        for (int run = 0; run < 3; ++run)
            refresh(*page);
        const int mark = eventMark();
        part<QRadioButton>(*page, "rbHDCPOn")->click();
        part<QRadioButton>(*page, "rbHDCPOff")->click();
        QCOMPARE(describe(eventsSince(mark)), (QStringList{"HdcpDetection=On", "HdcpDetection=Off"}));
        part<QComboBox>(*page, "cbSourceDevice")->setCurrentIndex(1);
        part<QPushButton>(*page, "btnRefresh")->click();
        QVERIFY(QMetaObject::invokeMethod(page.get(), "retranslate"));
        // The off state makes the page reopen its device and poll again, here with nothing to
        // open.
        page->onCdcState(DEVICE_CDC_SWITCHING_ON);
        page->onCdcState(DEVICE_CDC_OFF);
        for (int run = 0; run < 2; ++run)
            refresh(*page);
        // A failed poll keeps the last reading; a card's state read never fails, and once the
        // card has left it reads nothing, which shows as no signal.
        QCOMPARE(videoLabel(shown, *page)->text(), videoOf(shown, shown.workerPolled ? k1080p60 : kNoSignal));

        // The reopen found nothing: a click makes no device call and still queues its event.
        // A mixer run under way still ends its cycle on the controller it took before: the
        // log is the clicks' alone once every thread of the page has ended.
        finishRun(*page);
        QTRY_VERIFY_WITH_TIMEOUT(!threadsRunning(*page), kLongWaitMs);
        m_bench.bench().callLog().clear();
        const int withoutController = eventMark();
        part<QRadioButton>(*page, "rbHDCPOn")->click();
        part<QRadioButton>(*page, "rbHDCPOff")->click();
        QCOMPARE(describe(eventsSince(withoutController)), (QStringList{"HdcpDetection=On", "HdcpDetection=Off"}));
        // The log covers the whole bench, so only records with this serial count; the message
        // names the call that was made.
        for (const Sim::CallRecord& record : m_bench.bench().callLog().records())
            QVERIFY2(record.serial != shown.serial, record.callKind.c_str());
    }

    // The members that guard the wheel swallow it over the sliders and the source combo; on
    // the others it picks the next source, which sends that source's two events.
    void wheelOverTheSourceAsTheMemberSays_data() { addMemberRows(); }

    void wheelOverTheSourceAsTheMemberSays()
    {
        QFETCH(QString, pageClass);
        const Member& shown = member(pageClass);
        const auto page = open(shown);
        // The sliders are looked up for guarded members only, since part() would end the program
        // on a page that has none.
        if (shown.wheelGuarded) {
            for (const char* name : {"sliderHdmi", "sliderHeadphone", "sliderMic"}) {
                auto* slider = part<QSlider>(*page, name);
                const int value = slider->value();
                turnWheel(slider);
                QCOMPARE(slider->value(), value);
            }
        }
        auto* combo = part<QComboBox>(*page, "cbSourceDevice");
        const int mark = eventMark();
        turnWheel(combo);
        // One notch down moves an unguarded combo from the first source to the second; a guarded
        // one stays on the first and queues nothing.
        QCOMPARE(combo->currentIndex(), shown.wheelGuarded ? 0 : 1);
        const QStringList sourceEvents{QStringLiteral("HdcpVideoAudioSource=iPhone/iPad/Android"),
                                       QStringLiteral("HdcpXSource=iPhone/iPad/Android X ON")};
        QCOMPARE(describe(eventsSince(mark)), shown.wheelGuarded ? QStringList() : sourceEvents);
    }

    // Which sections the form shows, the column's height and the gaps of the occupancy and
    // HDCP rows.
    void sectionsAsTheFormSays_data()
    {
        // The rows rest on what the page has right after construction on its device, with every
        // section unfolded; the boxes that unfold a section are therefore among the parts not
        // shown.
        QTest::addColumn<QString>("pageClass");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("notShown");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("helpGap");
        QTest::addColumn<int>("radioGap");
        const QStringList fixedShown{"widgetCurrentlUsedInfo", "widgetHDCP", "label_14", "lblOccupied", "btnRefresh",
                                     "rbHDCPOn", "rbHDCPOff", "cbSourceDevice", "lblHdcpInfo"};
        // The fixed form may lack these widgets altogether; shownOn() treats that the same as
        // hidden.
        const QStringList collapsibleParts{"widgetAudioSetting", "widgetMultiAudio", "widgetVRR", "widgetUsb",
                                           "ckbExpandCurrentlUsedInfo", "ckbExpandDownCurrentlUsedInfo"};
        QTest::newRow("VX48G2") << "WidgetVX48G2DevInfo"
                                << QStringList{"widgetCurrentlUsedInfo", "widgetAudioSetting", "widgetHdcp",
                                               "widgetVRR", "widgetMultiAudio", "ckbExpandCurrentlUsedInfo"}
                                << QStringList{"widgetUsb", "ckbExpandDownCurrentlUsedInfo"} << 1072 << 24 << 20;
        // This form keeps each title in a widget apart from its body, so both are listed: a hidden
        // section must not leave its title behind.
        QTest::newRow("VX19") << "WidgetVX19DevInfo"
                              << QStringList{"widgetCurrentlUsedInfoTitle", "widgetCurrentlUsedInfo", "widgetHdcpTitle",
                                             "widgetHdcp", "widgetVRRTitle", "widgetVRR", "ckbExpandVRR"}
                              << QStringList{"widgetAudioSettingTitle", "widgetAudioSetting", "widgetMultiAudioTitle",
                                             "widgetMultiAudio", "widgetUsbTitle", "widgetUsb", "ckbExpandDownVRR"}
                              << 450 << 18 << 60;
        for (const char* pageClass : {"WidgetVX17DevInfo", "WidgetVX18DevInfo", "WidgetVX16DUO1DevInfo",
                                      "WidgetVX16DUO2DevInfo"})
            QTest::newRow(pageClass) << pageClass << fixedShown << collapsibleParts << 400 << 18 << 60;
    }

    void sectionsAsTheFormSays()
    {
        QFETCH(QString, pageClass);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, notShown);
        QFETCH(int, height);
        QFETCH(int, helpGap);
        QFETCH(int, radioGap);
        const auto page = open(member(pageClass));
        for (const QString& name : shown)
            QVERIFY2(shownOn(*page, qPrintable(name)), qPrintable(name));
        for (const QString& name : notShown)
            QVERIFY2(!shownOn(*page, qPrintable(name)), qPrintable(name));
        QCOMPARE(contentHeight(*page), height);
        // Items 1 and 3 of the occupancy row are its two gaps, which share one width.
        QCOMPARE(gapWidth(*page, "widgetOccupy", 1), helpGap);
        QCOMPARE(gapWidth(*page, "widgetOccupy", 3), helpGap);
        QCOMPARE(gapWidth(*page, "widgetHDCPSetting", 3), radioGap);
    }

    // Each box folds or unfolds its section and the column follows by the section's step.
    void foldsChangeTheColumnBySteps_data()
    {
        // Heights are running totals after each click on the same page, so the order of the boxes
        // matters. A ckbExpand box folds its section and the matching ckbExpandDown box unfolds
        // it.
        QTest::addColumn<QString>("pageClass");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QList<int>>("heights");
        // From 1072 the steps are 54, 395, 137, 77 and 66, down to 343; unfolding the audio
        // settings gives their 395 back, which makes 738.
        QTest::newRow("VX48G2 all, one by one") << "WidgetVX48G2DevInfo"
                                                << QStringList{"ckbExpandCurrentlUsedInfo", "ckbExpandAudioSetting",
                                                               "ckbExpandHdcp", "ckbExpandVRR", "ckbExpandMultiAudio",
                                                               "ckbExpandDownAudioSetting"}
                                                << QList<int>{1018, 623, 486, 409, 343, 738};
        // The same steps as on the VX48G2: 450 loses 54, 137 and 77 to reach 182, then regains
        // them in the same order and ends at the 450 it started from.
        QTest::newRow("VX19 all, then back") << "WidgetVX19DevInfo"
                                             << QStringList{"ckbExpandCurrentlUsedInfo", "ckbExpandHdcp", "ckbExpandVRR",
                                                            "ckbExpandDownCurrentlUsedInfo", "ckbExpandDownHdcp",
                                                            "ckbExpandDownVRR"}
                                             << QList<int>{396, 259, 182, 236, 373, 450};
        // Folded on its own, the section takes the same 77 as after the others: 450 - 77 = 373.
        QTest::newRow("VX19 VRR only") << "WidgetVX19DevInfo" << QStringList{"ckbExpandVRR"} << QList<int>{373};
    }

    void foldsChangeTheColumnBySteps()
    {
        QFETCH(QString, pageClass);
        QFETCH(QStringList, boxes);
        QFETCH(QList<int>, heights);
        const auto page = open(member(pageClass));
        QList<int> seen;
        for (const QString& box : boxes) {
            part<QCheckBox>(*page, box)->click();
            seen << contentHeight(*page);
        }
        QCOMPARE(seen, heights);
    }

    // The fixed form has nothing to fold, needs no scroll bar, and shows the "Video in Use" row
    // inside its section, where its buttons can be clicked.
    void theFixedFormShowsTheVideoInUseRow_data()
    {
        QTest::addColumn<QString>("pageClass");
        for (const char* pageClass : {"WidgetVX17DevInfo", "WidgetVX18DevInfo", "WidgetVX16DUO1DevInfo",
                                      "WidgetVX16DUO2DevInfo"})
            QTest::newRow(pageClass) << pageClass;
    }

    void theFixedFormShowsTheVideoInUseRow()
    {
        QFETCH(QString, pageClass);
        const auto page = open(member(pageClass));
        // This test needs a real window: geometry and scroll bar visibility settle only once the
        // page is shown and laid out.
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        QVERIFY(page->findChildren<QCheckBox*>().isEmpty());
        QVERIFY(!part<QScrollArea>(*page, "scrollArea")->verticalScrollBar()->isVisible());
        auto* section = part<QWidget>(*page, "widgetCurrentlUsedInfo");
        QCOMPARE(section->geometry(), QRect(0, 0, 566, 102));
        // The section above is 102 high and 20 of space follows, which puts this one at 122.
        QCOMPARE(part<QWidget>(*page, "widgetHDCP")->geometry(), QRect(0, 122, 566, 184));
        for (const char* name : {"label_14", "lblOccupied", "btnRefresh"}) {
            auto* widget = part<QWidget>(*page, name);
            // The widget's rectangle in the section's own coordinates. It has to fit entirely, so
            // a button cut off at the section's edge fails too.
            const QRect place(widget->mapTo(section, QPoint()), widget->size());
            QVERIFY2(widget->isVisible() && section->rect().contains(place), name);
        }
    }

    void cdcSwitchStopsThenResumesPolling_data() { addMemberRows(); }

    void cdcSwitchStopsThenResumesPolling()
    {
        QFETCH(QString, pageClass);
        const Member& shown = member(pageClass);
        setSignal(shown, k1080p60);
        const auto page = open(shown);
        page->onCdcState(DEVICE_CDC_SWITCHING_ON);
        QVERIFY(!stateTimer(*page)->isActive());
        // State 4 is no known switch state and has to leave the stopped timer stopped.
        page->onCdcState(DEVICE_CDC_STATE(4));
        QVERIFY(!stateTimer(*page)->isActive());
        page->onCdcState(DEVICE_CDC_OFF);
        QVERIFY(stateTimer(*page)->isActive());
        QCOMPARE(stateTimer(*page)->interval(), 3500);

        setSignal(shown, k4kHdr);
        // Two refreshes allow for the worker's lag: the first tick may still show a run from
        // before the change, but it starts the one that reads 4K.
        for (int run = 0; run < 2; ++run)
            refresh(*page);
        QCOMPARE(videoLabel(shown, *page)->text(), videoOf(shown, k4kHdr));
    }

    // 0 and 2 stop polling, 1 and 3 reopen and poll again, 4 changes nothing: on a polling
    // page, then on a stopped one.
    void cdcStatesAsTheirNumbersSay_data()
    {
        // Seven members with five states give 35 rows.
        QTest::addColumn<QString>("pageClass");
        QTest::addColumn<int>("state");
        for (const Member& shown : kMembers) {
            for (int state = 0; state <= 4; ++state)
                QTest::addRow("%s %d", shown.pageClass, state) << QString(shown.pageClass) << state;
        }
    }

    void cdcStatesAsTheirNumbersSay()
    {
        QFETCH(QString, pageClass);
        QFETCH(int, state);
        const auto page = open(member(pageClass));
        const bool stops = state == DEVICE_CDC_SWITCHING_ON || state == DEVICE_CDC_SWITCHING_OFF;
        const bool restarts = state == DEVICE_CDC_ON || state == DEVICE_CDC_OFF;
        // First sent to a page that is polling, so states 1, 3 and 4 leave the timer active and
        // only the two switching states stop it.
        page->onCdcState(DEVICE_CDC_STATE(state));
        QCOMPARE(stateTimer(*page)->isActive(), !stops);
        page->stopStateTimer();
        // Sent again to a stopped page. This tells a restart from doing nothing: 1 and 3 start the
        // timer, 4 leaves it off.
        page->onCdcState(DEVICE_CDC_STATE(state));
        QCOMPARE(stateTimer(*page)->isActive(), restarts);
        if (restarts)
            QCOMPARE(stateTimer(*page)->interval(), 3500);
    }

    // A page built while its device is away stays unwired for good; only its signal lines come
    // alive once the device is back: after a tick's reopen, or on the cards only after the
    // troubleshooting log's state 1 or 3. The workers that start at construction run without a
    // controller and report the run as invalid.
    void withoutAControllerOnlyTheSignalComesAlive_data()
    {
        // Each row unplugs its device before the page exists and plugs it in again later, so none
        // shares a serial with another test.
        QTest::addColumn<QString>("pageClass");
        QTest::addColumn<QString>("serial");
        QTest::newRow("VX48G2") << "WidgetVX48G2DevInfo" << "G2LATE";
        QTest::newRow("VX85") << "WidgetVX85DevInfo" << "V85LATE";
        QTest::newRow("VX17") << "WidgetVX17DevInfo" << "V17LATE";
        QTest::newRow("VX19") << "WidgetVX19DevInfo" << "V19LATE";
        QTest::newRow("VX18") << "WidgetVX18DevInfo" << "V18LATE";
    }

    void withoutAControllerOnlyTheSignalComesAlive()
    {
        QFETCH(QString, pageClass);
        QFETCH(QString, serial);
        const QByteArray serialText = serial.toLatin1();
        const Member shown = onDevice(member(pageClass), serialText.constData());
        // Has to be taken while the device is still there, since idOf() searches the list of
        // recognised devices.
        const QString id = idOf(shown);
        unplug(shown);
        // Built straight from the saved id: open() would look the device up and end the program.
        const auto page = std::unique_ptr<DevicePage>(shown.make(id));
        // The cast holds for worker-polled pages, whose thread is a DeviceStateWorker. On the
        // cards worker() gives null, which stays null through the cast.
        auto* stateWorker = static_cast<DeviceStateWorker*>(worker(*page));
        QCOMPARE(stateWorker != nullptr, shown.workerPolled);
        if (shown.polling == WorkerAtOnce) {
            QVERIFY(stateWorker->wait());
            QVERIFY(stateWorker->isFinished());
            QVERIFY(!stateWorker->isValid());
        } else if (stateWorker) {
            // A worker that waits for a controller has not been started, so it is neither running
            // nor finished.
            QVERIFY(!stateWorker->isRunning() && !stateWorker->isFinished());
        }

        m_bench.plug(shown.modelCode, shown.serial);
        // The returning box has to come back under the same id, as the page keeps the one it was
        // built with.
        QTRY_VERIFY_WITH_TIMEOUT(AppBench::deviceMap().contains(id), kLongWaitMs);
        setSignal(shown, k1080p60);
        // Off, so that the click on "On" below would leave a trace if the page were wired to the
        // device.
        setHdcp(shown, false);
        // Leaves room for the reopen on a tick and for the worker's lag of one tick behind its
        // run.
        for (int run = 0; run < 3; ++run)
            refresh(*page);
        QCOMPARE(videoLabel(shown, *page)->text(), shown.reopensOnTick ? videoOf(shown, k1080p60) : QStringLiteral("N/A"));
        if (!shown.reopensOnTick) {
            page->onCdcState(DEVICE_CDC_ON);
            refresh(*page);
            QCOMPARE(videoLabel(shown, *page)->text(), videoOf(shown, k1080p60));
        }

        const int mark = eventMark();
        part<QRadioButton>(*page, "rbHDCPOn")->click();
        part<QComboBox>(*page, "cbSourceDevice")->setCurrentIndex(2);
        part<QPushButton>(*page, "btnRefresh")->click();
        // The signal works by now, yet the click has written nothing and no event was queued: the
        // return of the device does not connect the handlers.
        QVERIFY(!switchOf(device(shown).state()["hdcpMode"]));
        QCOMPARE(describe(eventsSince(mark)), QStringList());
        // On a wired page that nobody holds, this button is hidden; here neither construction nor
        // the refresh click has done so.
        QVERIFY(!part<QPushButton>(*page, "btnHelp")->isHidden());
    }

    // A page built while its device is away shows its row's sections and its form's column
    // from the start: no USB section on any member, none of the sections the row leaves out,
    // and no firmware requirement marked as met before the firmware was read.
    void withoutADeviceThePageHasItsRowsForm_data()
    {
        // The rows include pages that are not in kMembers, so the class name goes to PageFactory
        // instead of member().
        QTest::addColumn<QString>("pageClass");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("notShown");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("firmwareIcon");
        const QStringList usb{"widgetUsbTitle", "ckbExpandDownUsb", "widgetUsb"};
        const QStringList audio{"widgetAudioSettingTitle", "ckbExpandDownAudioSetting", "widgetAudioSetting"};
        const QStringList multiChannel{"widgetMultiAudioTitle", "ckbExpandDownMultiAudio", "widgetMultiAudio"};
        const QStringList input{"widgetCurrentlUsedInfoTitle", "widgetCurrentlUsedInfo", "widgetHdcpTitle", "widgetHdcp"};
        QTest::newRow("VX48G2") << "WidgetVX48G2DevInfo" << input + audio + multiChannel + QStringList{"widgetVRR"} << usb
                                << 1320 << true;
        QTest::newRow("VX85") << "WidgetVX85DevInfo" << input + audio + QStringList{"widgetVRR"} << usb + multiChannel
                              << 1160 << false;
        QTest::newRow("VX19") << "WidgetVX19DevInfo" << input + QStringList{"widgetVRR"} << usb + audio + multiChannel
                              << 450 << false;
        QTest::newRow("VX83V2") << "WidgetVX83V2DevInfo" << input + QStringList{"widgetVRR"} << usb + audio + multiChannel
                                << 450 << false;
        QTest::newRow("VX48Pro") << "WidgetVX48ProDevInfo" << input + multiChannel + QStringList{"widgetVRR"} << usb + audio
                                 << 710 << false;
    }

    void withoutADeviceThePageHasItsRowsForm()
    {
        QFETCH(QString, pageClass);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, notShown);
        QFETCH(int, height);
        QFETCH(bool, firmwareIcon);
        // The id names no device at all, so the page has no controller from the start and whatever
        // it shows comes from its form and its row.
        const std::unique_ptr<QWidget> page(PageFactory::create({pageClass, nullptr, {QStringLiteral("no-such-device")}}));
        for (const QString& name : shown)
            QVERIFY2(shownOn(*page, qPrintable(name)), qPrintable(name));
        for (const QString& name : notShown)
            QVERIFY2(!shownOn(*page, qPrintable(name)), qPrintable(name));
        QCOMPARE(contentHeight(*page), height);
        // Checked only where the page shows the label; on the other pages the row's value has no
        // effect.
        if (shownOn(*page, "imgFwVersion"))
            QCOMPARE(!part<QLabel>(*page, "imgFwVersion")->pixmap().isNull(), firmwareIcon);
    }

    // Who holds the device: asked at construction where the member does, else "None" until the
    // refresh button or a language change asks.
    void occupancyIsAskedAsTheMemberSays_data() { addMemberRows(); }

    void occupancyIsAskedAsTheMemberSays()
    {
        QFETCH(QString, pageClass);
        const Member& shown = member(pageClass);
        // Scripted before the page is built, because some members ask during construction.
        occupancyScript()(pathKeyOf(shown).toUtf8().constData(), "obs64", "");
        const int mark = eventMark();
        const auto page = open(shown);
        const QStringList held{QStringLiteral("OccupyApp=obs64")};
        QCOMPARE(part<QLabel>(*page, "lblOccupied")->text(),
                 shown.occupancyAtStart ? QStringLiteral("obs64") : QStringLiteral("None"));
        QCOMPARE(part<QPushButton>(*page, "btnHelp")->isHidden(), !shown.occupancyAtStart);
        // Filtered by name, as the source events of construction are in the queue as well.
        QCOMPARE(describe(eventsSince(mark)).filter(QStringLiteral("OccupyApp")), shown.occupancyAtStart ? held : QStringList());

        const int refreshed = eventMark();
        part<QPushButton>(*page, "btnRefresh")->click();
        QCOMPARE(part<QLabel>(*page, "lblOccupied")->text(), QStringLiteral("obs64"));
        // Plain text shows the application's name as it is, with no markup in it interpreted.
        QCOMPARE(part<QLabel>(*page, "lblOccupied")->textFormat(), Qt::PlainText);
        QVERIFY(!part<QPushButton>(*page, "btnHelp")->isHidden());
        page->retranslate();
        // One event comes from the refresh button and one from the language change, so asking
        // twice reports the same holder twice.
        QCOMPARE(describe(eventsSince(refreshed)).filter(QStringLiteral("OccupyApp")), held + held);
        occupancyScript()(nullptr, nullptr, nullptr);
    }

    // Both inputs of the twin card carry one PCI subsystem id; each page opens its own by name.
    void eachTwinChannelShowsItsOwnInput()
    {
        const Member& first = member(QStringLiteral("WidgetVX16DUO1DevInfo"));
        const Member& second = member(QStringLiteral("WidgetVX16DUO2DevInfo"));
        // With equal keys the controller key alone cannot pick the channel, which is what makes
        // the rest of this test meaningful.
        QCOMPARE(ModelSets::modelOf(first.type).identity.controllerKey, QStringLiteral("subsys_b11fe4b2"));
        QCOMPARE(ModelSets::modelOf(second.type).identity.controllerKey, QStringLiteral("subsys_b11fe4b2"));
        // Both channels get their signals before either page opens, so a page that opened the
        // other channel would show the other text.
        setSignal(first, k1080p60);
        setSignal(second, k4kHdr);
        // Pairs of pointers give both entries one type for the list and avoid copying a Member,
        // which holds a std::function.
        for (const auto& [shown, signal] : {std::pair(&first, &k1080p60), std::pair(&second, &k4kHdr)}) {
            const auto page = open(*shown);
            refresh(*page);
            QCOMPARE(videoLabel(*shown, *page)->text(), videoOf(*shown, *signal));
        }
    }

    // A language change keeps the live texts and the chosen source, and sends the two source
    // events once, for that source.
    void retranslateKeepsTheSignalAndTheSource_data() { addMemberRows(); }

    void retranslateKeepsTheSignalAndTheSource()
    {
        QFETCH(QString, pageClass);
        const Member& shown = member(pageClass);
        setSignal(shown, k4kHdr);
        setHdcp(shown, false);
        const auto page = open(shown);
        refresh(*page);
        auto* combo = part<QComboBox>(*page, "cbSourceDevice");
        combo->setCurrentIndex(2);
        // Comes after the choice of source, whose own two events would otherwise be counted with
        // those of the language change.
        const int mark = eventMark();
        page->retranslate();
        QCOMPARE(videoLabel(shown, *page)->text(), videoOf(shown, k4kHdr));
        QCOMPARE(audioLabel(shown, *page)->text(), audioOf(shown, k4kHdr));
        QCOMPARE(combo->currentIndex(), 2);
        // The combo's text and the event's text for one source differ, so each is checked in its
        // own wording.
        QCOMPARE(combo->currentText(), QStringLiteral("Nintendo Switch/Xbox Series X"));
        QCOMPARE(part<QRadioButton>(*page, "rbHDCPOn")->text(), QStringLiteral("Enable (Recommended)"));
        QCOMPARE(part<QRadioButton>(*page, "rbHDCPOff")->text(), QStringLiteral("Disable"));
        QCOMPARE(describe(eventsSince(mark)),
                 (QStringList{QStringLiteral("HdcpVideoAudioSource=Switch/Xbox Series X | S"),
                              QStringLiteral("HdcpXSource=Switch/Xbox Series X | S X OFF")}));
    }

private:
    // Holds addresses, which can be constexpr even though the json in the signals is built at
    // start-up. The position in this array is the index that the rows of showsTheSignalText carry.
    static constexpr const Signal* kSignals[] = {&kNoSignal, &k1080p60, &k4kHdr, &kInterlaced};

    // Looks the device up on each call, so one plugged in again under the same serial is found. A
    // serial that is not on the bench ends the program.
    Sim::BenchDevice& device(const Member& shown) const
    {
        const auto found = m_bench.bench().device(shown.serial);
        if (!found)
            qFatal("no bench device %s", shown.serial);
        return *found;
    }

    // A merge patch changes only the keys it names: nested objects are merged, arrays are replaced
    // whole, and a null would remove its key.
    void setState(const Member& shown, const json& patch) const
    {
        device(shown).updateState([&](json& state) { state.merge_patch(patch); });
    }

    void setHdcp(const Member& shown, bool on) const { setState(shown, {{"hdcpMode", switchState(onChip(shown), on)}}); }

    void setSignal(const Member& shown, const Signal& signal) const
    {
        setState(shown, onChip(shown) ? signal.chipState : signal.cardState);
    }

    // A device id names a USB box by its serial and a card by its PCI address.
    QString idOf(const Member& shown) const
    {
        const Sim::BenchDevice& box = device(shown);
        // A device without a PCI address is taken for a USB box and searched for by its serial.
        const QByteArray mark = QByteArray::fromStdString(box.pciAddress().empty() ? box.serial() : box.pciAddress());
        const DeviceRecognition::DeviceMap devices = AppBench::deviceMap();
        for (auto entry = devices.cbegin(); entry != devices.cend(); ++entry) {
            // Map keys are Base64, so the mark can only be found in the decoded bytes. Both sides
            // are put in lower case because the id and the bench may differ in it.
            const QByteArray id = QByteArray::fromBase64(entry.key().toLatin1()).toLower();
            // The type has to match as well as the mark, and the id needs only to contain the
            // mark, since it holds more than that.
            if (entry.value() == shown.type && id.contains(mark.toLower()))
                return entry.key();
        }
        qFatal("no device id for %s", shown.serial);
    }

    // The device has to be plugged in and recognised already, or idOf() ends the program. The
    // caller owns the page, which goes at the end of the test.
    std::unique_ptr<DevicePage> open(const Member& shown) const
    {
        return std::unique_ptr<DevicePage>(shown.make(idOf(shown)));
    }

    // The path fragment the page asks the occupancy checker about: what the controller cache
    // leaves of the device's path.
    QString pathKeyOf(const Member& shown) const
    {
        const TorvIdentity& identity = ModelSets::modelOf(shown.type).identity;
        QString key = identity.controllerKey;
        // The key goes in as the model's controller key and is read again after the call, so
        // cutting it before the device is opened would give another text.
        UtilityToolSdkManager::instance()->openDevice(key, idOf(shown), identity.nameFragment);
        return PageRoutines::cutPidKey(key);
    }

    // The label's name contains the model code, as in labelVX48G2VideoFormat, so each page is
    // asked for its own label.
    static QLabel* videoLabel(const Member& shown, const QWidget& page)
    {
        return part<QLabel>(page, QStringLiteral("label%1VideoFormat").arg(shown.modelCode));
    }

    static QLabel* audioLabel(const Member& shown, const QWidget& page)
    {
        return part<QLabel>(page, QStringLiteral("label%1AudioFormat").arg(shown.modelCode));
    }

    void unplug(const Member& shown) const
    {
        // Counted before the box is pulled, to give the wait something to compare with. Callers go
        // on only when recognition has dropped the device; pulling it from the bench alone is not
        // enough.
        const int sources = AppBench::deviceMap().size();
        m_bench.unplug(shown.serial);
        QTRY_VERIFY_WITH_TIMEOUT(AppBench::deviceMap().size() < sources, kLongWaitMs);
    }

    static void turnWheel(QWidget* widget)
    {
        const QPointF centre = QPointF(widget->rect().center());
        // An angle of -120 is one notch towards the user, which moves a combo box on to its next
        // entry.
        QWheelEvent wheel(centre, widget->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // sendEvent() delivers before it returns, so callers can read the widget's value straight
        // away.
        QApplication::sendEvent(widget, &wheel);
    }

    // Members are built in this order and destroyed in reverse, so the settings folder and the
    // language are there before the bench and outlast it.
    SettingsFolder m_folder;
    LanguageCatalogues m_catalogues;
    // The first five serials belong to the member table. The F serials carry particular firmware
    // versions, the GONE ones are unplugged for good, and the LATE ones are away while their page
    // is built. The twin channels are plugged in by initTestCase() because they need names.
    AppBench m_bench{{{"VX48G2", "G2A1"},
                      {"VX85", "V85A1"},
                      {"VX17", "V17A1"},
                      {"VX19", "V19A1"},
                      {"VX18", "V18A1"},
                      {"VX48G2", "G2F43"},
                      {"VX48G2", "G2F430"},
                      {"VX48G2", "G2F4"},
                      {"VX48G2", "G2FE"},
                      {"VX85", "V85F43"},
                      {"VX17", "V17F43"},
                      {"VX48G2", "G2GONE"},
                      {"VX18", "V18GONE"},
                      {"VX17", "V17GONE"},
                      {"VX19", "V19GONE"},
                      {"VX48G2", "G2LATE"},
                      {"VX85", "V85LATE"},
                      {"VX17", "V17LATE"},
                      {"VX19", "V19LATE"},
                      {"VX18", "V18LATE"}},
                     AppBench::Time::Virtual};
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestCaptureInfoPage)
#include "test_capture_info_page.moc"
