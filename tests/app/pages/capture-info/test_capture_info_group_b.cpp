/*
 * Drives the capture info pages of the group B devices against simulated boxes on one shared
 * bench, and checks what each page shows, writes to its device and counts as analytics events. The
 * kMembers table holds what sets the pages apart, and the tests with member rows run once for each
 * entry. A test puts a state on a box, opens the page by the id recognition gave that box, moves
 * the page on by ticks or by advancing the time, then reads the labels, the box's state, the call
 * log or the event queue. Boxes and log are shared, so init restores the table's boxes before each
 * run and a test clears the log just before the step it measures. Pages with a worker show a
 * reading one tick late, so a run must end before the state under it changes.
 */
#include "AppBench.h"
#include "LongWait.h"
#include "ManualProgramTime.h"
#include "ModelSets.h"
#include "SettingsFolder.h"
#include "ShellTestSupport.h"

#include "pages/capture-info/WidgetNQ24DevInfo.h"
#include "pages/capture-info/WidgetNQ24G2DevInfo.h"
#include "pages/capture-info/WidgetVX27DevInfo.h"
#include "kytsdk/KytDeviceManager.h"
#include "kytsdk/KytVideoSourceDevice.h"
#include "pages/capture-info/WidgetVX29DevInfo.h"
#include "pages/capture-info/WidgetVX46G2DevInfo.h"
#include "pages/capture-info/WidgetVX48DevInfo.h"
#include "pages/capture-info/WidgetVX48ProDevInfo.h"
#include "pages/capture-info/WidgetVX62DevInfo.h"
#include "pages/capture-info/WidgetVX62G2DevInfo.h"
#include "pages/capture-info/WidgetVX64DevInfo.h"
#include "pages/capture-info/WidgetVX64PRODevInfo.h"
#include "pages/capture-info/WidgetVX83DevInfo.h"
#include "pages/capture-info/WidgetVX83V2DevInfo.h"
#include "pages/common/PageRoutines.h"
#include "platform/PageTimer.h"
#include "services/AnalyticsKeys.h"
#include "services/CommonSettingManager.h"
#include "services/DelegateGoogleAnalyticsV4.h"
#include "services/DeviceStateWorker.h"
#include "services/Region.h"
#include "services/TorvModelTable.h"
#include "services/UtilityToolSdkManager.h"
#include "shell/LanguageCatalogues.h"
#include "widgets/DlgDebugMessageBox.h"
#include "widgets/DlgTipMessageBox.h"

#include "sim/Bench.h"
#include "sim/BenchDevice.h"
#include "sim/DeviceDescription.h"
#include "sim/VirtualClock.h"
#include "sim/protocols/HidInterface.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLibrary>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QThread>
#include <QWheelEvent>
#include <QtTest>

#include <nlohmann/json.hpp>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <thread>

using nlohmann::json;

namespace {

// How the chip families keep the input signal on the bench: the boxes with a vendor extension
// unit in its state block, the Realtek boxes in the capture chip's timing block.
enum class Chip { ExtensionUnit, Realtek };

// One group B member on the bench and what it does differently.
struct Member {
    const char* pageClass;
    const char* modelCode;
    TORV_DEVICE_TYPE type;
    // A borrowed pointer: the text must outlive the Member. It finds the box on the bench, its
    // calls in the log and its entry in the device map.
    const char* serial;
    Chip chip;
    bool worker;             // reads the state through a DeviceStateWorker
    bool reopensOnIdleTick;  // a tick without a controller asks the registry again
    // A failed state read makes the page open its device again. aFailedReadKeepsTheLastTexts
    // counts one extra state read for each such reopen.
    bool reopensOnFailedRead;
    bool followsCdcState;      // the troubleshooting log's switches stop and resume the polling
    bool readsAtConstruction;  // shows the signal the page read while it was built
    const char* videoLabel;
    const char* audioLabel;
    const char* video1080p60;  // the text of the device's 1080p60, 8 bit, SDR input
    // The page is built without a parent, so whoever calls this owns the result; the tests put it
    // into a unique_ptr at once.
    std::function<DevicePage*(const QString& deviceId)> make;
};

// Turns a page class into a factory that fits Member::make, so that one table can hold pages of
// different classes. The class needs a constructor that takes a parent and a device id.
template <class Page>
std::function<DevicePage*(const QString&)> maker()
{
    return [](const QString& deviceId) { return new Page(nullptr, deviceId); };
}

constexpr auto Xu = Chip::ExtensionUnit;
constexpr auto Rtk = Chip::Realtek;

// The members that poll a device the bench has; the VX27 is never recognised and the VX64PRO
// polls nothing (each has its own tests).
const Member kMembers[] = {
    {"WidgetVX83DevInfo", "VX83", TORV_DEVICE_VX83, "B83A1", Xu, false, false, false, true, false,
     "labelVX83VideoFormat", "labelVX83AudioFormat", "1920x1080p / 60 Hz(FPS) / 8 bit / SDR",
     maker<WidgetVX83DevInfo>()},
    {"WidgetNQ24DevInfo", "NQ24", TORV_DEVICE_NQ24, "BN24A1", Xu, false, true, true, false, false,
     "labelNQ24VideoFormat", "labelNQ24AudioFormat", "1920x1080p / 60 Hz(FPS) / 8 bit / SDR",
     maker<WidgetNQ24DevInfo>()},
    {"WidgetVX46G2DevInfo", "VX46G2", TORV_DEVICE_VX46G2, "B46A1", Xu, true, true, true, false, false,
     "lblVX46G2VideoFormat", "lblVX46G2AudioFormat", "1920x1080p / 60 Hz(FPS) / 8 bit / SDR",
     maker<WidgetVX46G2DevInfo>()},
    {"WidgetVX83V2DevInfo", "VX83V2", TORV_DEVICE_VX83V2, "B83V2A1", Rtk, true, true, true, true, false,
     "lblVX83V2VideoFormat", "labelVX83V2AudioFormat", "1920x1080p / 60 Hz(FPS) / 8 bit / SDR",
     maker<WidgetVX83V2DevInfo>()},
    {"WidgetNQ24G2DevInfo", "NQ24G2", TORV_DEVICE_NQ24G2, "BNQ2A1", Rtk, true, true, true, true, false,
     "lblNQ24G2VideoFormat", "labelNQ24G2AudioFormat", "1920x1080p / 60 Hz(FPS) / 8 bit / SDR",
     maker<WidgetNQ24G2DevInfo>()},
    {"WidgetVX62DevInfo", "VX62", TORV_DEVICE_VX62, "B62A1", Xu, false, false, false, false, false,
     "labelVX62VideoFormat", "labelVX62AudioFormat", "1920x1080p / 60 Hz(FPS)",
     maker<WidgetVX62DevInfo>()},
    {"WidgetVX29DevInfo", "VX29", TORV_DEVICE_VX29, "B29A1", Xu, false, false, false, true, true,
     "labelVX29VideoFormat", "labelVX29AudioFormat", "1920x1080p / 60 Hz(FPS)",
     maker<WidgetVX29DevInfo>()},
    {"WidgetVX48ProDevInfo", "VX48Pro", TORV_DEVICE_VX48Pro, "B48PA1", Rtk, true, true, true, true, false,
     "lblVX48ProVideoFormat", "labelVX48ProAudioFormat", "1920x1080p / 60 Hz(FPS) / 8 bit / SDR",
     maker<WidgetVX48ProDevInfo>()},
    {"WidgetVX48DevInfo", "VX48", TORV_DEVICE_VX48, "B48A1", Xu, false, true, true, false, false,
     "labelVX48VideoFormat", "labelVX48AudioFormat", "1920x1080p / 60 Hz(FPS) / 8 bit / SDR",
     maker<WidgetVX48DevInfo>()},
    {"WidgetVX62G2DevInfo", "VX62G2", TORV_DEVICE_VX62G2, "B62G2A1", Rtk, true, true, true, true, false,
     "lblVX62G2VideoFormat", "labelVX62G2AudioFormat", "1920x1080p / 60 Hz(FPS) / 8 bit / SDR",
     maker<WidgetVX62G2DevInfo>()},
};

// Gives a reference into the static table, so a test may keep it as long as it likes. An unknown
// class name ends the process through qFatal, which does not return; that is why nothing follows
// the loop.
const Member& member(const QString& pageClass)
{
    for (const Member& candidate : kMembers) {
        if (pageClass == QLatin1String(candidate.pageClass))
            return candidate;
    }
    qFatal("no member %s", qPrintable(pageClass));
}

// Copies the row but takes over the pointer and not the text: the caller keeps the serial's
// storage alive for as long as the copy is used. withFirmware uses m_serials for that, the test
// without a controller a local QByteArray.
Member onDevice(const Member& shown, const char* serial)
{
    Member moved = shown;
    moved.serial = serial;
    return moved;
}

// Searches the page at every depth. A widget of that name but of another class counts as missing,
// and a missing one ends the process, so callers use the result without a null check.
template <class Widget>
Widget* part(const QWidget& page, const QString& name)
{
    auto* widget = page.findChild<Widget*>(name);
    if (!widget)
        qFatal("no %s on the page", qPrintable(name));
    return widget;
}

// Takes the page's direct child of this class whatever its name, and leaves timers deeper in the
// page alone. Null means that the page does not poll, which the VX64PRO test checks.
PageTimer* stateTimer(const QWidget& page)
{
    return page.findChild<PageTimer*>(QString(), Qt::FindDirectChildrenOnly);
}

// The cast picks the state worker out of the page's threads and passes over any other QThread.
// Null is the normal answer for a page that reads its state on the GUI thread.
DeviceStateWorker* worker(const QWidget& page)
{
    for (QThread* thread : page.findChildren<QThread*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (auto* stateWorker = dynamic_cast<DeviceStateWorker*>(thread))
            return stateWorker;
    }
    return nullptr;
}

// Invokes timeout by name, so a poll happens at the moment the test chooses and not after the
// interval of 3500 ms. The page must have a state timer.
void tick(const QWidget& page)
{
    QVERIFY(QMetaObject::invokeMethod(stateTimer(page), "timeout"));
}

// QThread::wait returns at once when the thread is not running, so this can be called at any point
// and more than once. On a page without a worker it does nothing.
void finishRun(const QWidget& page)
{
    if (QThread* thread = worker(page))
        thread->wait();
}

// What the device shows now: the worker's run ends, one tick starts the next run and shows the
// finished one, and that run ends too.
void refresh(const QWidget& page)
{
    finishRun(page);
    tick(page);
    finishRun(page);
    // On a worker's page this tick shows the run that the tick before it started, and starts
    // another. That last run may still be going when refresh returns, so a test that then changes
    // the signal or counts calls has to end it with finishRun first.
    tick(page);
}

// A position in the event queue, to be taken before the action under test; eventsSince then lists
// just what was queued after it.
int eventMark()
{
    return DelegateGoogleAnalyticsV4::instance()->queuedEventCount();
}

// Joins each event's name and its result, so a HdcpDetection event with the result On reads
// "HdcpDetection=On". The order is that of the queue, which lets a test look at the first or last
// entry.
QStringList eventsSince(int mark)
{
    QStringList texts;
    for (const AnalyticsEvent& event : DelegateGoogleAnalyticsV4::instance()->queuedEvents().mid(mark))
        texts << event.name + u'=' + event.params.value(AnalyticsKeys::Result);
    return texts;
}

// Reads the minimum height of the scroll area's contents, which is the value the fold boxes
// change. It holds without the page being laid out on a screen.
int contentHeight(const QWidget& page)
{
    return part<QWidget>(page, "scrollAreaWidgetContents")->minimumHeight();
}

// isVisibleTo asks whether the widget would show if the page were shown, so it works on a page
// that is not on screen, where isVisible would answer false for everything. A name that is not on
// the page at all counts as not shown.
bool shownOn(const QWidget& page, const char* name)
{
    const auto* widget = page.findChild<QWidget*>(QLatin1String(name));
    return widget && widget->isVisibleTo(&page);
}

void turnWheel(QWidget* widget)
{
    const QPointF centre = QPointF(widget->rect().center());
    // An angle of -120 is one notch downwards, which moves a combo box to its next entry unless
    // the page stops it. sendEvent delivers the event before it returns, so the caller can compare
    // values straight away.
    QWheelEvent wheel(centre, widget->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

using OccupancyScript = void (*)(const char* path, const char* holder, const char* users);

// Finds the script function of the occupancy library that lies beside the test program; the static
// QLibrary means it is looked up in one loaded library each time. A path with user names scripts
// who uses that device, and three null pointers take the script away. A test that sets one clears
// it again, or the pages of later tests would name a holder too.
OccupancyScript occupancyScript()
{
    static QLibrary checker(QCoreApplication::applicationDirPath() + QStringLiteral("/libVistrel.so"));
    const auto script = reinterpret_cast<OccupancyScript>(checker.resolve("fakeVistrelScript"));
    if (!script)
        qFatal("no scripted occupancy checker: %s", qPrintable(checker.errorString()));
    return script;
}

// The extension unit's state block: timing index, flags (0x08: a headphone is plugged in),
// colour space, bits per component, dynamic range (1 HDR), audio code (2: 48 kHz). Index 16 is
// 1080p60 (14 on the VX29), 0 none.
std::vector<int> stateBlock(const Member& shown, bool picture)
{
    std::vector<int> block(16, 0);
    block[0] = picture ? (shown.type == TORV_DEVICE_VX29 ? 14 : 16) : 0;
    // 0x48 has bit 0x08 set, so the box reports a plugged-in headphone. The VX29's headphone tests
    // need that, as they expect the slider and the mute box to be enabled.
    block[1] = 0x48;
    block[4] = 8;
    // The audio code stays 2 even without a picture, so an N/A on the audio label follows from the
    // missing timing and not from a missing audio code.
    block[7] = 2;
    return block;
}

// The capture chip's timing block: active height, width and rate in hundredths.
json realtekSignal(bool picture)
{
    // Each value takes two entries, low byte first: 1080 is 0x0438 and gives 0x38 then 0x04, 1920
    // is 0x0780 and gives 0x80 then 0x07, and 6000, for 60.00 Hz, is 0x1770 and gives 0x70 then
    // 0x17. Without a picture the whole block stays zero.
    std::vector<int> block(40, 0);
    if (picture) {
        block[6] = 1080 & 0xFF;
        block[7] = 1080 >> 8;
        block[8] = 1920 & 0xFF;
        block[9] = 1920 >> 8;
        block[14] = 6000 & 0xFF;
        block[15] = 6000 >> 8;
    }
    // The outer braces make a JSON object, as every inner pair starts with a string; setState
    // merges it key by key. The sampling rate code 7 is the one the pages show as 48 kHz.
    return {{"videoStable", picture ? 1 : 0}, {"rawTiming", block}, {"audioSamplingRate", picture ? 7 : 0}};
}

// The headphone thread's wait after each write.
constexpr std::chrono::milliseconds kHeadphoneSettle{200};

bool sameThread(const Sim::CallRecord& record, std::thread::id thread)
{
    return record.thread == thread;
}

// The calls of one device that change it.
QStringList writesOf(const std::vector<Sim::CallRecord>& records, const char* serial)
{
    QStringList writes;
    for (const Sim::CallRecord& record : records) {
        const QString kind = QString::fromStdString(record.callKind);
        // Tells a write by the name of its call: chip.AT_Hdmi_Get_HDCP_Mode does not count, a chip
        // call with _Set_ in its name does. Tests compare this list with an empty one, so a new
        // kind of writing call has to be added here, or those tests would pass without seeing it.
        const bool write = kind == QLatin1String("xu.set") || kind.contains(QLatin1String("_Set_"))
            || kind.contains(QLatin1String("feature.send")) || kind.contains(QLatin1String("sendAT"));
        if (record.serial == serial && write)
            writes << kind;
    }
    return writes;
}

} // namespace

// Qt Test runs initTestCase once, then init before each test and before each data row, and takes
// the tests in the order of their declaration. All of them share the one bench below, so what a
// test leaves on a box outlasts it unless init puts it back.
class TestCaptureInfoGroupB : public QObject {
    Q_OBJECT

private slots:
    // The settings file and the language are in place before the SDK starts. Recognition fills the
    // device map some time after initSdk returns, hence the wait with a time limit in place of a
    // single comparison.
    void initTestCase()
    {
        m_folder.writeFile("GAV4_MEASUREMENT_ID=G-TEST1\nGAV4_API_SECRET=secret\nAgreeUecImprovement=true\n"
                           "FirstExecuteProgram=true\n");
        m_catalogues.install(LanguageCatalogues::English);
        QVERIFY(UtilityToolSdkManager::instance()->initSdk());
        QTRY_VERIFY_WITH_TIMEOUT(AppBench::deviceMap().size() >= 8, kLongWaitMs);
    }

    // Every group B model is a member here or has its page tested on its own: one in neither
    // fails by its key.
    void membersAreEveryGroupBModel()
    {
        // The VX27 is never recognised; the VX64PRO and VX64 poll nothing.
        ModelSets::Keys listed = {"VX27", "VX64PRO", "VX64"};
        // Rows count by their type. A new group B model therefore needs a row in kMembers, or an
        // entry in the list above together with a test of its own.
        for (const Member& shown : kMembers)
            listed.insert(ModelSets::keyOf(shown.type));
        const QByteArray gap = ModelSets::gap(ModelSets::ofFamily(TorvPageFamily::CaptureGroupB), listed);
        QVERIFY2(gap.isEmpty(), gap.constData());
    }

    // Each test opens its devices afresh: the SDK keeps what it read at opening (the versions).
    void init()
    {
        UtilityToolSdkManager::instance()->closeAllControllers();
        // The link mode's event goes through once a day.
        CommonSettingManager::instance()->setGAV4OneDay({});
        DelegateGoogleAnalyticsV4::instance()->refreshDayList();  // as the next start would
        // Faults and running applications are bench-wide and outlast a test, also one that stopped
        // at a failed check, so they are cleared here and not at the end of the tests that set
        // them.
        m_bench.bench().faults().clear();
        m_bench.bench().host().setRunningApps({});
        // This restores the boxes of the table. Boxes that withFirmware plugged stay on the bench
        // as earlier tests left them, so the tests that use those set the link mode or the
        // multi-channel switch themselves before they open a page.
        for (const Member& shown : kMembers) {
            setSignal(shown, true);
            setHdcp(shown, true);
        }
        // The VX29 records H.264, both qualities good, the headphone at 10 and not muted.
        const Member& vx29 = member(QStringLiteral("WidgetVX29DevInfo"));
        device(vx29).updateState([](json& state) {
            blockOf(state, 17)["data"][8] = 0;
            blockOf(state, 17)["data"][9] = 10;
            // The quality is in the high half of the byte: 0x10 holds 1, which is good. Byte 8
            // belongs to H.264 and byte 16 to H.265, and the codec in block 17 decides which of
            // them the page shows.
            blockOf(state, 11)["data"][8] = 0x10;
            blockOf(state, 11)["data"][16] = 0x10;
        });
    }

    void showsTheSignalTextOfItsVariant_data() { addMemberRows(); }

    // Goes from a picture to none on the same open page, so the second half also shows that the
    // old texts do not linger once a good reading says there is no signal.
    void showsTheSignalTextOfItsVariant()
    {
        QFETCH(QString, pageClass);
        const Member& shown = member(pageClass);
        const auto page = open(shown);
        // The headphone controls take their enabled state from a reading at construction.
        QCOMPARE(videoLabel(shown, *page)->text(),
                 shown.readsAtConstruction ? QString::fromLatin1(shown.video1080p60) : QStringLiteral("N/A"));
        refresh(*page);
        QCOMPARE(videoLabel(shown, *page)->text(), QString::fromLatin1(shown.video1080p60));
        QCOMPARE(audioLabel(shown, *page)->text(), QStringLiteral("48 kHz"));
        // A worker may still be in its last run here. That does no harm, as the next refresh
        // begins by ending that run and then shows a reading started after it.
        setSignal(shown, false);
        refresh(*page);
        QCOMPARE(videoLabel(shown, *page)->text(), QStringLiteral("N/A"));
        QCOMPARE(audioLabel(shown, *page)->text(), QStringLiteral("N/A"));
    }

    // The worker's pages show the run the previous tick started, and the GUI thread never reads
    // their state; the others read on the tick.
    void pollsAsItsRowSays_data() { addMemberRows(); }

    // Starts without a signal and lets it come, so the text tells which reading a tick has shown:
    // N/A means the run before the change, the video text one after it.
    void pollsAsItsRowSays()
    {
        QFETCH(QString, pageClass);
        const Member& shown = member(pageClass);
        setSignal(shown, false);
        const auto page = open(shown);
        QCOMPARE(stateTimer(*page)->interval(), 3500);
        QCOMPARE(worker(*page) != nullptr, shown.worker);
        refresh(*page);
        // The run the last tick started must not read the signal that comes next.
        finishRun(*page);
        // Cleared after the page was opened and its last run has ended, so the thread check below
        // sees polling calls and not those made while the page was built.
        m_bench.bench().callLog().clear();
        setSignal(shown, true);
        tick(*page);
        // A worker's page still shows N/A, because this tick takes the result that was finished
        // before the signal came; the run it starts is shown by the next tick. The other pages
        // read within the tick and show the new text at once.
        QCOMPARE(videoLabel(shown, *page)->text(),
                 shown.worker ? QStringLiteral("N/A") : QString::fromLatin1(shown.video1080p60));
        finishRun(*page);
        tick(*page);
        QCOMPARE(videoLabel(shown, *page)->text(), QString::fromLatin1(shown.video1080p60));
        finishRun(*page);
        const auto gui = std::this_thread::get_id();
        bool readOnGui = false;
        // Looks at every call the device received and not at state reads alone: one call of a
        // worker's device from the GUI thread is enough to fail.
        for (const Sim::CallRecord& record : m_bench.bench().callLog().records())
            readOnGui = readOnGui || (record.serial == shown.serial && sameThread(record, gui));
        QCOMPARE(readOnGui, !shown.worker);
    }

    // A failed read keeps the last texts; the members that ask again then reopen the device on
    // each tick after it: the controller cache probes the device with one more state read, then
    // opens it anew (the Realtek chip's port, the VX48's HID interface). A worker's failed run
    // shows one tick later.
    void aFailedReadKeepsTheLastTexts_data() { addMemberRows(); }

    // Opens with a good reading, then makes every state read fail, and follows the number of
    // reads, the port openings and the texts through four ticks.
    void aFailedReadKeepsTheLastTexts()
    {
        QFETCH(QString, pageClass);
        const Member& shown = member(pageClass);
        const auto page = open(shown);
        refresh(*page);
        finishRun(*page);
        m_bench.bench().faults().failAlways(shown.serial, stateReadOf(shown), {});
        // The signal goes away together with the reads, so a reading that came through would turn
        // the labels to N/A. The unchanged texts below thus prove that the failed result was
        // dropped.
        setSignal(shown, false);
        m_bench.bench().callLog().clear();
        for (int run = 0; run < 2; ++run)
            refresh(*page);
        finishRun(*page);
        const int ticks = 4;
        // Two refreshes make four ticks. A page without a worker fails and reopens on all four,
        // which gives 4 + 4 = 8 state reads. A worker's first tick still shows the good run from
        // before the fault, so three ticks see a failure: 4 + 3 = 7 reads. A member that does not
        // reopen stays at 4.
        const int reopens = shown.reopensOnFailedRead ? (shown.worker ? ticks - 1 : ticks) : 0;
        const bool opensAPort = shown.chip == Chip::Realtek || shown.type == TORV_DEVICE_VX48;
        QCOMPARE(callsOf(shown, stateReadOf(shown)), ticks + reopens);
        // A Realtek reopen shows as chip.openPort and the VX48's as the opening of its HID
        // interface. Adding up both kinds lets one check serve all members; those that open
        // neither must come to 0.
        const int portOpens = callsOf(shown, "chip.openPort") + callsOf(shown, Sim::HidInterface::kOpen);
        QVERIFY2(portOpens == (opensAPort ? reopens : 0),
                 qPrintable(QStringLiteral("%1 opened its port %2 times; a box that opens one (a Realtek chip, the VX48's "
                                           "EDID bridge) at each reopen is named in opensAPort")
                                .arg(QString::fromLatin1(shown.modelCode))
                                .arg(portOpens)));
        QCOMPARE(videoLabel(shown, *page)->text(), QString::fromLatin1(shown.video1080p60));
        QCOMPARE(audioLabel(shown, *page)->text(), QStringLiteral("48 kHz"));
        // With the reads back, the page must show the lost signal without being built again, so
        // the failures have not stopped its polling.
        m_bench.bench().faults().clear();
        for (int run = 0; run < 2; ++run)
            refresh(*page);
        QCOMPARE(videoLabel(shown, *page)->text(), QStringLiteral("N/A"));
    }

    // A page built while its device is away: the members that ask on every tick find it once it
    // is back and show its signal; the others wait for the troubleshooting log's state.
    void withoutAControllerOnlyTheSignalComesAlive_data() { addMemberRows(); }

    void withoutAControllerOnlyTheSignalComesAlive()
    {
        QFETCH(QString, pageClass);
        // An L in front gives the box a serial of its own, apart from the member's usual one. The
        // array has to live to the end of the test, as the Member keeps a pointer into it.
        const QByteArray serial = QByteArray("L") + member(pageClass).serial;
        const Member shown = onDevice(member(pageClass), serial.constData());
        m_bench.plug(shown.modelCode, shown.serial);
        QTRY_VERIFY_WITH_TIMEOUT(hasId(shown), kLongWaitMs);
        // The id comes from the device map, so it is taken while the box is still listed. The same
        // id is valid again once the box is plugged back in, which the wait further down relies
        // on.
        const QString id = idOf(shown);
        unplug(shown);
        const auto page = std::unique_ptr<DevicePage>(shown.make(id));
        QVERIFY(!part<QPushButton>(*page, "btnHelp")->isHidden());
        m_bench.plug(shown.modelCode, shown.serial);
        QTRY_VERIFY_WITH_TIMEOUT(AppBench::deviceMap().contains(id), kLongWaitMs);
        setSignal(shown, true);
        // HDCP is turned off on the device, so that a click on the On radio would leave a trace if
        // it reached the box.
        setHdcp(shown, false);
        for (int run = 0; run < 2; ++run)
            refresh(*page);
        const QString video = QString::fromLatin1(shown.video1080p60);
        QCOMPARE(videoLabel(shown, *page)->text(), shown.reopensOnIdleTick ? video : QStringLiteral("N/A"));
        const int mark = eventMark();
        // The page shows a signal again for some members, yet its controls stay without effect:
        // neither the radio nor the source combo writes to the device or counts an event.
        part<QRadioButton>(*page, "rbHDCPOn")->click();
        part<QComboBox>(*page, "cbSourceDevice")->setCurrentIndex(2);
        QVERIFY(!hdcpOf(shown));
        QCOMPARE(eventsSince(mark), QStringList());
        // The box must leave the bench again. Its serial contains the member's usual one and idOf
        // matches by containment, so it could otherwise be found in place of the usual box.
        unplug(shown);
    }

    // The device's HDCP mode is on the radios before the construction events, which carry it;
    // a click on the checked radio writes and counts again; a failed read checks off.
    void hdcpAsTheDeviceHasIt_data() { addMemberRows(); }

    void hdcpAsTheDeviceHasIt()
    {
        QFETCH(QString, pageClass);
        const Member& shown = member(pageClass);
        // Taken before the page is opened, because the events compared below are queued while it
        // is being built.
        const int mark = eventMark();
        const auto page = open(shown);
        QVERIFY(part<QRadioButton>(*page, "rbHDCPOn")->isChecked());
        QCOMPARE(eventsSince(mark).filter(QStringLiteral("Hdcp")),
                 (QStringList{"HdcpVideoAudioSource=PS4/PS5(Default)", "HdcpXSource=PS4/PS5(Default) X ON"}));
        const int clicked = eventMark();
        // Changes the device behind the page's back. The On radio is already checked, so the
        // device turning on again shows that a click writes even when the radio does not change.
        setHdcp(shown, false);
        part<QRadioButton>(*page, "rbHDCPOn")->click();
        QVERIFY(hdcpOf(shown));
        QCOMPARE(eventsSince(clicked), QStringList{"HdcpDetection=On"});
        // Another source brings other radio texts, while the choice between on and off has to stay
        // where it is.
        part<QComboBox>(*page, "cbSourceDevice")->setCurrentIndex(3);
        QCOMPARE(part<QRadioButton>(*page, "rbHDCPOn")->text(), QStringLiteral("Enable (Recommended)"));
        QCOMPARE(part<QRadioButton>(*page, "rbHDCPOff")->text(), QStringLiteral("Disable"));
        QVERIFY(part<QRadioButton>(*page, "rbHDCPOn")->isChecked());

        // On the extension unit boxes the HDCP read is an xu.get like any other, so this fails
        // every read of the unit; on the Realtek boxes it fails the HDCP call alone. The device
        // itself is on at this point, so Off on the second page comes from the failure.
        m_bench.bench().faults().failAlways(shown.serial, hdcpReadOf(shown), {});
        const auto failed = open(shown);
        QVERIFY(part<QRadioButton>(*failed, "rbHDCPOff")->isChecked());
    }

    // Who holds the device, asked by the path cut before its interface class.
    void occupancyNamesTheHolder_data() { addMemberRows(); }

    void occupancyNamesTheHolder()
    {
        QFETCH(QString, pageClass);
        const Member& shown = member(pageClass);
        // The script answers for one exact path, so the test needs the key in the form in which
        // the page asks. The check below makes sure that the part from the interface class on has
        // been cut off.
        const QString key = pathKeyOf(shown);
        QVERIFY(!key.contains(QStringLiteral("#{")) && key.contains(QStringLiteral("vid_d7e3")));
        occupancyScript()(key.toUtf8().constData(), "", "Capvault 4#Flowdesk");
        const int mark = eventMark();
        const auto page = open(shown);
        QCOMPARE(part<QLabel>(*page, "lblOccupied")->text(), QStringLiteral("Capvault 4#Flowdesk"));
        // Plain text keeps a program's name from being read as markup, whatever characters it
        // contains.
        QCOMPARE(part<QLabel>(*page, "lblOccupied")->textFormat(), Qt::PlainText);
        QVERIFY(!part<QPushButton>(*page, "btnHelp")->isHidden());
        QCOMPARE(eventsSince(mark).filter(QStringLiteral("OccupyApp")), QStringList{"OccupyApp=Capvault 4#Flowdesk"});
        occupancyScript()(nullptr, nullptr, nullptr);
        // The page asks again when the button is clicked; without the click the label would still
        // show the earlier holder.
        part<QPushButton>(*page, "btnRefresh")->click();
        QCOMPARE(part<QLabel>(*page, "lblOccupied")->text(), QStringLiteral("None"));
        QVERIFY(part<QPushButton>(*page, "btnHelp")->isHidden());
    }

    // 0 stops polling, 3 opens the device again and polls, 4 changes nothing; a member that
    // does not follow the troubleshooting log's switches keeps polling through them.
    void cdcStatesStopAndResume_data() { addMemberRows(); }

    void cdcStatesStopAndResume()
    {
        QFETCH(QString, pageClass);
        const auto page = open(member(pageClass));
        page->onCdcState(DEVICE_CDC_SWITCHING_ON);
        // A member that follows the log's switches must have stopped its timer here, and one that
        // does not must still be polling. The states after this one have to leave every member
        // with a running timer.
        QCOMPARE(stateTimer(*page)->isActive(), !member(pageClass).followsCdcState);
        page->onCdcState(DEVICE_CDC_OFF);
        QVERIFY(stateTimer(*page)->isActive());
        page->onCdcState(DEVICE_CDC_STATE(4));
        QVERIFY(stateTimer(*page)->isActive());
        QCOMPARE(stateTimer(*page)->interval(), 3500);
    }

    // A language change writes nothing to the device, keeps the texts and every choice, and
    // counts the source events once.
    void aLanguageChangeWritesNothing_data() { addMemberRows(); }

    void aLanguageChangeWritesNothing()
    {
        QFETCH(QString, pageClass);
        const Member& shown = member(pageClass);
        const auto page = open(shown);
        refresh(*page);
        part<QComboBox>(*page, "cbSourceDevice")->setCurrentIndex(2);
        // The list is taken before the language changes and used after it, so the test relies on
        // the page refilling its combo boxes in place and not replacing them.
        QList<QComboBox*> combos = page->findChildren<QComboBox*>();
        for (QComboBox* combo : combos)
            combo->setCurrentIndex(combo->count() - 1);
        // Read back in a second loop, after all choices are made, because a choice in one combo
        // can move another: the VX29's codec decides which quality its other combo shows.
        QList<int> entries;
        for (QComboBox* combo : combos)
            entries << combo->currentIndex();
        // The choices above may write to the device, so the log is cleared after them; what it
        // holds from here on comes from retranslate.
        m_bench.bench().callLog().clear();
        const int mark = eventMark();
        page->retranslate();
        QCOMPARE(writesOf(m_bench.bench().callLog().records(), shown.serial), QStringList());
        for (qsizetype index = 0; index < combos.size(); ++index)
            QCOMPARE(combos[index]->currentIndex(), entries[index]);
        QCOMPARE(videoLabel(shown, *page)->text(), QString::fromLatin1(shown.video1080p60));
        // The loop above left the source combo on its last entry, so this one event must name
        // Other. A page that refilled its combo and then counted each step on the way would list
        // more.
        QCOMPARE(eventsSince(mark).filter(QStringLiteral("HdcpVideoAudioSource")),
                 QStringList{"HdcpVideoAudioSource=Other"});
    }

    // The mouse wheel changes no setting where the row guards it.
    void wheelOverGuardedControlsChangesNothing_data()
    {
        QTest::addColumn<QString>("pageClass");
        QTest::addColumn<QStringList>("guarded");
        QTest::addColumn<QStringList>("free");
        QTest::newRow("VX83") << "WidgetVX83DevInfo" << QStringList() << QStringList{"cbSourceDevice"};
        QTest::newRow("NQ24") << "WidgetNQ24DevInfo" << QStringList() << QStringList{"cbSourceDevice"};
        QTest::newRow("VX46G2") << "WidgetVX46G2DevInfo" << QStringList{"cbSourceDevice"} << QStringList();
        QTest::newRow("VX83V2") << "WidgetVX83V2DevInfo" << QStringList{"cbSourceDevice"} << QStringList();
        QTest::newRow("NQ24G2") << "WidgetNQ24G2DevInfo" << QStringList{"cbSourceDevice"} << QStringList();
        QTest::newRow("VX62") << "WidgetVX62DevInfo" << QStringList{"cbSourceDevice", "cbPcFreeQuality"}
                              << QStringList();
        QTest::newRow("VX48Pro") << "WidgetVX48ProDevInfo" << QStringList{"cbSourceDevice"} << QStringList();
        QTest::newRow("VX48") << "WidgetVX48DevInfo" << QStringList() << QStringList{"cbSourceDevice"};
        QTest::newRow("VX62G2") << "WidgetVX62G2DevInfo" << QStringList{"cbSourceDevice"} << QStringList();
        QTest::newRow("VX29") << "WidgetVX29DevInfo"
                              << QStringList{"cbSourceDevice", "cbPcFreeQuality", "sliderHeadphone"}
                              << QStringList{"cbCompressionFormat"};
    }

    void wheelOverGuardedControlsChangesNothing()
    {
        QFETCH(QString, pageClass);
        QFETCH(QStringList, guarded);
        QFETCH(QStringList, free);
        const auto page = open(member(pageClass));
        // Reads a slider's value or a combo box's index by name, as the VX29 guards controls of
        // both kinds. Both are int, which the lambda's deduced return type needs.
        auto valueOf = [&](const QString& name) {
            if (auto* slider = page->findChild<QSlider*>(name))
                return slider->value();
            return part<QComboBox>(*page, name)->currentIndex();
        };
        for (const QString& name : guarded) {
            const int before = valueOf(name);
            turnWheel(part<QWidget>(*page, name));
            QVERIFY2(valueOf(name) == before, qPrintable(name));
        }
        for (const QString& name : free) {
            // Entry 0 leaves room below it. From the last entry a downward notch would change
            // nothing, and an unguarded combo would look like a guarded one.
            part<QComboBox>(*page, name)->setCurrentIndex(0);
            const int before = valueOf(name);
            turnWheel(part<QWidget>(*page, name));
            QVERIFY2(valueOf(name) != before, qPrintable(name));
        }
    }

    // Folding every section, one by one, then unfolding them again.
    void foldsChangeTheColumnBySteps_data()
    {
        QTest::addColumn<QString>("pageClass");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QList<int>>("heights");
        // The boxes are clicked from left to right and each height is read after its click. Here
        // HDCP takes 259 - 396 = -137 and VRR 182 - 259 = -77; opening them again gives back the
        // same 77 and 137 and the used-info section its 54, so the row ends at 450 with everything
        // unfolded.
        QTest::newRow("VX83V2") << "WidgetVX83V2DevInfo"
                                << QStringList{"ckbExpandCurrentlUsedInfo", "ckbExpandHdcp", "ckbExpandVRR",
                                               "ckbExpandDownVRR", "ckbExpandDownCurrentlUsedInfo", "ckbExpandDownHdcp"}
                                << QList<int>{396, 259, 182, 259, 313, 450};
        QTest::newRow("NQ24G2") << "WidgetNQ24G2DevInfo"
                                << QStringList{"ckbExpandCurrentlUsedInfo", "ckbExpandHdcp", "ckbExpandLink",
                                               "ckbExpandDownCurrentlUsedInfo", "ckbExpandDownHdcp", "ckbExpandDownLink"}
                                << QList<int>{494, 318, 182, 236, 412, 548};
        // The row above ends at 548 with all sections open, and HDCP accounts for the 176 between
        // 494 and 318. Folding it alone therefore leaves 548 - 176 = 372.
        QTest::newRow("NQ24G2 HDCP only") << "WidgetNQ24G2DevInfo" << QStringList{"ckbExpandHdcp"} << QList<int>{372};
        QTest::newRow("VX62") << "WidgetVX62DevInfo"
                              << QStringList{"ckbExpandCurrentlUsedInfo", "ckbExpandHdcp", "ckbExpandQuality",
                                             "ckbExpandDownQuality", "ckbExpandDownHdcp", "ckbExpandDownCurrentlUsedInfo"}
                              << QList<int>{416, 279, 118, 279, 416, 470};
        QTest::newRow("VX48Pro") << "WidgetVX48ProDevInfo"
                                 << QStringList{"ckbExpandCurrentlUsedInfo", "ckbExpandMultiAudio", "ckbExpandHdcp",
                                                "ckbExpandVRR", "ckbExpandDownCurrentlUsedInfo", "ckbExpandDownMultiAudio",
                                                "ckbExpandDownHdcp", "ckbExpandDownVRR"}
                                 << QList<int>{560, 494, 357, 280, 334, 400, 537, 614};
        QTest::newRow("VX29") << "WidgetVX29DevInfo"
                              << QStringList{"ckbExpandCurrentlUsedInfo", "ckbExpandAudioSetting", "ckbExpandHdcp",
                                             "ckbExpandQuality", "ckbExpandDownAudioSetting"}
                              << QList<int>{626, 566, 429, 268, 328};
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
        // Compares all steps in one go, so a section of the wrong height shows at its own position
        // in the list.
        QCOMPARE(seen, heights);
    }

    // The sections each form shows.
    void sectionsAsTheRowSays_data()
    {
        QTest::addColumn<QString>("pageClass");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("notShown");
        // ckbExpandDownLink is the box that unfolds the link section again, so it is not shown
        // while that section is open.
        QTest::newRow("NQ24G2") << "WidgetNQ24G2DevInfo"
                                << QStringList{"widgetCurrentlUsedInfo", "widgetHdcp", "widgetLink", "rbRelink"}
                                << QStringList{"widgetAudioSetting", "widgetQuality", "ckbExpandDownLink"};
        QTest::newRow("VX62") << "WidgetVX62DevInfo" << QStringList{"widgetQuality", "cbPcFreeQuality"}
                              << QStringList{"widgetAudioSetting", "widgetLink", "widgetCompressionFormat", "lblHelp"};
        QTest::newRow("VX29") << "WidgetVX29DevInfo"
                              << QStringList{"widgetAudioSetting", "widgetQuality", "widgetCompressionFormat", "lblHelp"}
                              << QStringList{"widgetLink"};
        QTest::newRow("VX83") << "WidgetVX83DevInfo" << QStringList{"widgetCurrentlUsedInfo", "widgetHDCP"}
                              << QStringList{"btnHelp"};
    }

    void sectionsAsTheRowSays()
    {
        QFETCH(QString, pageClass);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, notShown);
        const auto page = open(member(pageClass));
        // Holds for a page as it is built, before any tick or click.
        for (const QString& name : shown)
            QVERIFY2(shownOn(*page, qPrintable(name)), qPrintable(name));
        for (const QString& name : notShown)
            QVERIFY2(!shownOn(*page, qPrintable(name)), qPrintable(name));
    }

    // The link control needs firmware 1.1.3.0; a three-part version counts far less.
    void linkModeNeedsItsFirmware_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("usable");
        QTest::newRow("1.1.2.9") << "1.1.2.9" << false;
        QTest::newRow("1.1.3.0") << "1.1.3.0" << true;
        QTest::newRow("1.2.0.0") << "1.2.0.0" << true;
        QTest::newRow("2.0.0") << "2.0.0" << false;
    }

    void linkModeNeedsItsFirmware()
    {
        QFETCH(QString, version);
        QFETCH(bool, usable);
        const Member shown = withFirmware(member(QStringLiteral("WidgetNQ24G2DevInfo")), version);
        // The device is in mode 1 for every row, and the radio is expected to follow it even where
        // the firmware is too old for the control; such a page just counts no event for the mode.
        setLinkMode(shown, 1);
        const int mark = eventMark();
        const auto page = open(shown);
        QCOMPARE(part<QWidget>(*page, "widgetLinkSetting")->isEnabled(), usable);
        QCOMPARE(shownOn(*page, "labRelinkScalingInfo"), !usable);
        QVERIFY(part<QRadioButton>(*page, "rbScaling")->isChecked());
        QCOMPARE(eventsSince(mark).filter(QStringLiteral("RelinkScalerMode")),
                 usable ? QStringList{"RelinkScalerMode=Scaler"} : QStringList());
    }

    void linkModeShowsTheDevicesMode()
    {
        const Member shown = withFirmware(member(QStringLiteral("WidgetNQ24G2DevInfo")), QStringLiteral("1.1.3.0"));
        setLinkMode(shown, 0);
        const int mark = eventMark();
        const auto page = open(shown);
        QVERIFY(part<QRadioButton>(*page, "rbRelink")->isChecked());
        // Pins the order as well: the HDCP source is the first event of a new page and the link
        // mode its last.
        QCOMPARE(eventsSince(mark).last(), QStringLiteral("RelinkScalerMode=Relink"));
        QCOMPARE(eventsSince(mark).first(), QStringLiteral("HdcpVideoAudioSource=PS4/PS5(Default)"));
    }

    // While a capture application runs the switch is refused: the radio in force comes back and
    // nothing is written.
    void aRunningApplicationRefusesTheLinkSwitch_data()
    {
        QTest::addColumn<QStringList>("running");
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("clicked");
        QTest::newRow("Flowdesk, other mode") << QStringList{"Flowdesk"} << "Flowdesk" << "rbScaling";
        QTest::newRow("Capvault 4, mode in force") << QStringList{"Capvault 4"} << "Capvault 4" << "rbRelink";
        // Flowdesk comes first among the running applications, yet the reminder names Capvault 4,
        // so the page's own order of checking decides and not that of the list.
        QTest::newRow("both") << QStringList{"Flowdesk", "Capvault 4"} << "Capvault 4" << "rbScaling";
        QTest::newRow("Flowdesk, mode in force") << QStringList{"Flowdesk"} << "Flowdesk" << "rbRelink";
    }

    void aRunningApplicationRefusesTheLinkSwitch()
    {
        QFETCH(QStringList, running);
        QFETCH(QString, named);
        QFETCH(QString, clicked);
        const Member shown = withFirmware(member(QStringLiteral("WidgetNQ24G2DevInfo")), QStringLiteral("1.1.3.0"));
        setLinkMode(shown, 0);
        std::vector<std::string> names;
        for (const QString& name : running)
            names.push_back(name.toStdString());
        m_bench.bench().host().setRunningApps(names);
        ManualProgramTime time;
        const auto page = open(shown);
        QSignalSpy switches(page.get(), &DevicePage::notifyLinkModeChanged);
        m_bench.bench().callLog().clear();
        QString reminder;
        // Armed before the click, because the modal box opens inside click() and the test gets
        // control back after the box has closed.
        whenModalOpens<DlgTipMessageBox>("Reminder", "btnOk", [&](DlgTipMessageBox& tip) {
            reminder = tip.findChild<QLabel*>(QStringLiteral("lblMessage"))->text();
        });
        part<QRadioButton>(*page, clicked)->click();
        QCOMPARE(reminder, QStringLiteral("Please close %1 and try again.").arg(named));
        QVERIFY(part<QRadioButton>(*page, "rbRelink")->isChecked());
        QCOMPARE(switches.count(), 0);
        // Goes past the whole timeline of a real switch, whose last step comes at 13 s, so a write
        // that was merely put off would show up in the log or the device's mode.
        time.advance(13000);
        QCOMPARE(writesOf(m_bench.bench().callLog().records(), shown.serial), QStringList());
        QCOMPARE(linkModeOf(shown), 0);
    }

    // The switch: the signal and the wait box at once, the mode after 300 ms, the device opened
    // again and polling resumed at 10 s, the box closed at 13 s.
    void aLinkSwitchRunsItsTimeline()
    {
        const Member shown = withFirmware(member(QStringLiteral("WidgetNQ24G2DevInfo")), QStringLiteral("1.1.3.0"));
        setLinkMode(shown, 0);
        ManualProgramTime time;
        const auto page = open(shown);
        QSignalSpy switches(page.get(), &DevicePage::notifyLinkModeChanged);
        const int mark = eventMark();
        part<QRadioButton>(*page, "rbScaling")->click();
        QCOMPARE(switches.count(), 1);
        // Looks the box up each time and keeps no pointer, since the box is deleted during the
        // test.
        auto waitBox = [&] { return page->findChild<DlgDebugMessageBox*>(); };
        QVERIFY(waitBox() && waitBox()->isVisible());
        QVERIFY(!stateTimer(*page)->isActive());
        time.advance(299);
        QCOMPARE(linkModeOf(shown), 0);
        // The advances stop 1 ms short of each step and then reach it: 299 + 1 = 300 ms for the
        // mode, 9699 + 1 more for 10 s, 2999 + 1 more for 13 s. A step that runs too early fails
        // as surely as one that is late.
        time.advance(1);
        QCOMPARE(linkModeOf(shown), 1);
        time.advance(9699);
        QVERIFY(!stateTimer(*page)->isActive());
        time.advance(1);
        QVERIFY(stateTimer(*page)->isActive());
        time.advance(2999);
        // An object given to deleteLater stays among the page's children until its deferred delete
        // event is handled. Sending those events here proves that the box has not been given up
        // before 13 s; without the same call below it could still be found after its time.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(waitBox() && waitBox()->isVisible());
        time.advance(1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!waitBox());
        QCOMPARE(eventsSince(mark), QStringList());
    }

    void aPageDeletedMidSwitchFiresNothing()
    {
        const Member shown = withFirmware(member(QStringLiteral("WidgetNQ24G2DevInfo")), QStringLiteral("1.1.3.0"));
        setLinkMode(shown, 0);
        ManualProgramTime time;
        auto page = open(shown);
        part<QRadioButton>(*page, "rbScaling")->click();
        page.reset();
        // The mode would have been written at 300 ms. Running to 13 s also covers the later steps,
        // which would otherwise reach into a deleted page.
        time.advance(13000);
        QCOMPARE(linkModeOf(shown), 0);
    }

    // The VX62's two qualities: a device value other than normal (here best) shows good; a
    // choice writes. The device keeps the H.264 quality as a code in the high half of byte 8:
    // 0 best, 1 good, 2 normal.
    void vx62QualityShowsAndWrites()
    {
        const Member& shown = member(QStringLiteral("WidgetVX62DevInfo"));
        // Code 0 has no entry of its own in this combo, which offers Good and Normal, so the page
        // has to map it to Good.
        setSettingsByte(shown, 8, 0x00);
        const auto page = open(shown);
        auto* quality = part<QComboBox>(*page, "cbPcFreeQuality");
        QCOMPARE(quality->count(), 2);
        QCOMPARE(quality->currentText(), QStringLiteral("Good"));
        m_bench.bench().callLog().clear();
        // The entries lie one below the device's codes: index 1 writes code 2, normal, and index 0
        // writes code 1, good. The shift by 4 takes the code out of the byte's high half.
        quality->setCurrentIndex(1);
        QCOMPARE(settingsByte(shown, 8) >> 4, 2);
        quality->setCurrentIndex(0);
        QCOMPARE(settingsByte(shown, 8) >> 4, 1);
        page->retranslate();
        QCOMPARE(quality->currentText(), QStringLiteral("Good"));
        QCOMPARE(part<QLabel>(*page, "label_23")->text(), QStringLiteral("Display Settings"));
    }

    // The VX29's codec selects which quality the combo shows and writes; showing one writes nothing.
    void vx29CodecPicksItsQuality()
    {
        const Member& shown = member(QStringLiteral("WidgetVX29DevInfo"));
        const auto page = open(shown);
        auto* codec = part<QComboBox>(*page, "cbCompressionFormat");
        auto* quality = part<QComboBox>(*page, "cbPcFreeQuality");
        QCOMPARE(codec->currentText(), QStringLiteral("H.264"));
        QCOMPARE(quality->currentText(), QStringLiteral("Good"));
        m_bench.bench().callLog().clear();
        codec->setCurrentIndex(1);
        // Exactly one write, that of the codec. The quality combo is filled from the other byte at
        // the same time, and a page that took this for a choice of the user would add a second
        // one.
        QCOMPARE(writesOf(m_bench.bench().callLog().records(), shown.serial), QStringList{"xu.set"});
        QCOMPARE(quality->currentText(), QStringLiteral("Good"));
        quality->setCurrentIndex(2);
        // On this page the index equals the device's code, so index 2 writes 2. It goes to byte
        // 16, because H.265 is chosen, and the H.264 quality in byte 8 keeps its 1.
        QCOMPARE(settingsByte(shown, 16) >> 4, 2);
        QCOMPARE(settingsByte(shown, 8) >> 4, 1);
        page->retranslate();
        QCOMPARE(codec->currentText(), QStringLiteral("H.265"));
        QCOMPARE(quality->currentText(), QStringLiteral("Normal"));
        QVERIFY(part<QLabel>(*page, "lblHelp")->text().contains(QStringLiteral("/McmV2I")));
    }

    // The headphone: the slider's minimum mutes, any other value unmutes; the thread writes
    // until the device reports both.
    void vx29HeadphoneMutesAtTheMinimum()
    {
        // Each change is followed by a full run of the headphone thread, since the byte is written
        // on that thread and would otherwise be read too early.
        const Member& shown = member(QStringLiteral("WidgetVX29DevInfo"));
        ManualProgramTime time;
        const auto page = open(shown);
        auto* slider = part<QSlider>(*page, "sliderHeadphone");
        auto* mute = part<QCheckBox>(*page, "ckbHeadphoneMute");
        QCOMPARE(slider->maximum(), 20);
        QVERIFY(slider->isEnabled() && mute->isEnabled());
        slider->setValue(0);
        QVERIFY(mute->isChecked());
        runHeadphoneThread(*page, time);
        // The volume 0 and the mute bit 0x80 are in one byte, so the lowest slider position gives
        // exactly 0x80.
        QCOMPARE(headphoneByte(shown), 0x80);
        slider->setValue(13);
        QVERIFY(!mute->isChecked());
        runHeadphoneThread(*page, time);
        QCOMPARE(headphoneByte(shown) & 0x7F, 13);
        QCOMPARE(headphoneByte(shown) & 0x80, 0);
        mute->click();
        // Muting by the check box leaves the slider alone, so the byte becomes 0x80 | 13, which is
        // 0x8D, and the volume is still there once the mute goes.
        QCOMPARE(slider->value(), 13);
        runHeadphoneThread(*page, time);
        QCOMPARE(headphoneByte(shown), 0x80 | 13);
    }

    // A device that drops the headphone setting is written again every pass while the page
    // lives; once it keeps it, the pass's read-back confirms and the thread ends. Deleting the
    // page ends a run within its pass.
    void vx29HeadphoneWritesUntilConfirmed()
    {
        const Member& shown = member(QStringLiteral("WidgetVX29DevInfo"));
        ManualProgramTime time;
        auto page = open(shown);
        Sim::VirtualClock& clock = time.clock();
        part<QSlider>(*page, "sliderHeadphone")->setValue(5);
        // The thread belongs to the page: the pointer is good until page.reset() further down and
        // is not used after it.
        QThread* thread = headphoneThread(*page);
        // Counts passes over the whole test, because waitUntilSlept is given the total sleep since
        // the start: 200, 400 and 600 ms for the three lost passes, 800 ms for the one that holds
        // and 1000 ms for the run with the value 7.
        int pass = 0;
        for (; pass < 3; ++pass) {
            // The pass has written and waits for the device to settle; the device loses it.
            clock.waitUntilSlept(kHeadphoneSettle * (pass + 1));
            QCOMPARE(headphoneByte(shown), 5);
            // Set between the write and the end of the pass's pause, so the read-back finds 10
            // where 5 was written. The thread must then go on and write again, which the next
            // round checks.
            setHeadphoneByte(shown, 10);
            time.advance(200);
            QVERIFY(thread->isRunning());
        }
        // The fourth pass writes 5 as before, but this time the device keeps it. Moving past the
        // pause lets the read-back confirm the value and the run end.
        clock.waitUntilSlept(kHeadphoneSettle * (++pass));
        QCOMPARE(headphoneByte(shown), 5);
        time.advance(200);
        QVERIFY(thread->wait(kLongWaitMs));
        QCOMPARE(headphoneByte(shown), 5);

        part<QSlider>(*page, "sliderHeadphone")->setValue(7);
        clock.waitUntilSlept(kHeadphoneSettle * (++pass));
        QCOMPARE(headphoneByte(shown), 7);
        // Puts the old value back so that a write after the page is gone would be visible: the
        // byte would turn from 10 to 7.
        setHeadphoneByte(shown, 10);
        m_bench.bench().callLog().clear();
        page.reset();
        time.advance(1000);
        QCOMPARE(writesOf(m_bench.bench().callLog().records(), shown.serial), QStringList());
        QCOMPARE(headphoneByte(shown), 10);
    }

    // The VX64PRO closes the cached controllers and opens its own half a second after it is
    // built; a page deleted before then closes and opens nothing.
    void vx64ProOpensAFreshControllerAfterHalfASecond()
    {
        ManualProgramTime time;
        // A Realtek box whose controller holds the chip's port: its close shows in the log.
        const Member& cached = member(QStringLiteral("WidgetVX83V2DevInfo"));
        QString key = ModelSets::modelOf(TORV_DEVICE_VX83V2).identity.controllerKey;
        auto* before = UtilityToolSdkManager::instance()->openDevice(key, idOf(cached), QString());
        QVERIFY(before);
        KYTSDK::Device::Controller::KytDeviceStateInfo state;
        QCOMPARE(before->getDeviceState(state), 0);
        const QString id = idOfType(TORV_DEVICE_VX64PRO);
        m_bench.bench().callLog().clear();
        {
            // Deleted 1 ms before its time; the last millisecond then passes without a page, and
            // the log has to stay empty.
            auto early = std::make_unique<WidgetVX64PRODevInfo>(nullptr, id);
            time.advance(499);
            early.reset();
            time.advance(1);
        }
        QCOMPARE(closesAndOpens(), QStringList());
        // Someone holds it, yet the page has no occupancy line and never asks.
        occupancyScript()("\\\\?\\usb#vid_d7e3&pid_b110&mi_00#B64PA1", "", "Capvault 4");
        const int mark = eventMark();
        WidgetVX64PRODevInfo page(nullptr, id);
        QCOMPARE(eventsSince(mark), QStringList());
        time.advance(499);
        // Nothing may be closed or opened while the delay runs, and the mark above shows that
        // building the page counts nothing either.
        QCOMPARE(closesAndOpens(), QStringList());
        time.advance(1);
        // The log keeps the order of the calls, so this also checks that the cached controller is
        // closed before the page opens its own.
        QCOMPARE(closesAndOpens(), (QStringList{"B83V2A1 chip.closePort", "B64PA1 hid.open"}));
        QCOMPARE(eventsSince(mark).size(), 2);
        QCOMPARE(eventsSince(mark).filter(QStringLiteral("OccupyApp")), QStringList());
        occupancyScript()(nullptr, nullptr, nullptr);
        QVERIFY(!part<QRadioButton>(page, "rbHDCPOn")->text().isEmpty());
        QVERIFY(!shownOn(page, "widgetCurrentlUsedInfo"));
        QVERIFY(!stateTimer(page));
        const int wheel = eventMark();
        // This page does not guard its source combo, so one notch moves it on and counts two
        // events. The index of 1 at the end shows that the choice outlasts a language change.
        turnWheel(part<QComboBox>(page, "cbSourceDevice"));
        QCOMPARE(eventsSince(wheel).size(), 2);
        page.retranslate();
        QCOMPARE(part<QComboBox>(page, "cbSourceDevice")->currentIndex(), 1);
    }

    // The multi-channel switch is offered by the firmware the region needs; the note and the
    // icon follow, also after a language change.
    void multiChannelGateByRegion_data()
    {
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("offered");
        QTest::newRow("cn 1.161.2.0") << "CN" << "1.161.2.0" << true;
        QTest::newRow("cn 1.161.1.9") << "CN" << "1.161.1.9" << false;
        QTest::newRow("us 1.161.1.9") << "US" << "1.161.1.9" << true;
        QTest::newRow("cn 1.2.0.0") << "CN" << "1.2.0.0" << false;
        QTest::newRow("us 1.2.0.0") << "US" << "1.2.0.0" << true;
        QTest::newRow("cn 1.2.0") << "CN" << "1.2.0" << false;
        QTest::newRow("us 1.2.0") << "US" << "1.2.0" << false;
        QTest::newRow("cn empty") << "CN" << "" << false;
        QTest::newRow("us empty") << "US" << "" << false;
    }

    void multiChannelGateByRegion()
    {
        QFETCH(QString, region);
        QFETCH(QString, version);
        QFETCH(bool, offered);
        // The override is global to the process. It is taken back at the end of the test, so that
        // later pages see the real region again.
        setRegionNameOverride(region);
        const Member shown = withFirmware(member(QStringLiteral("WidgetVX48ProDevInfo")), version);
        setState(shown, {{"dolbyDevice", false}});
        const auto page = open(shown);
        const QString note = region == QLatin1String("CN") ? QStringLiteral("Firmware version 1.161.2.0 or above required")
                                                           : QStringLiteral("Firmware version 1.1.2.0 or above required");
        // The first pass checks the page as it was built, the second after a language change,
        // which must bring back the same state, note and icon.
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(part<QWidget>(*page, "widgetMultiAudioMethod")->isEnabled(), offered);
            QCOMPARE(part<QLabel>(*page, "lblMultiAudioInfo1")->text(), note);
            QVERIFY(!part<QLabel>(*page, "imgFwVersion")->pixmap().isNull());
            // The device's switch is off in every row. Where the firmware is too old, the disabled
            // box is nevertheless shown checked.
            QCOMPARE(part<QCheckBox>(*page, "ckbMultiAudio")->isChecked(), !offered);
            page->retranslate();
        }
        setRegionNameOverride(std::nullopt);
    }

    // While Flowdesk runs the switch goes back and nothing is sent; otherwise the signal and
    // the wait box at once, the device command at 300 ms, polling again at 13 s.
    void multiChannelSwitch_data()
    {
        QTest::addColumn<QStringList>("running");
        QTest::newRow("Flowdesk runs") << QStringList{"Flowdesk"};
        QTest::newRow("none runs") << QStringList();
    }

    void multiChannelSwitch()
    {
        QFETCH(QStringList, running);
        const Member shown = withFirmware(member(QStringLiteral("WidgetVX48ProDevInfo")), QStringLiteral("1.1.2.0"));
        setState(shown, {{"dolbyDevice", false}});
        std::vector<std::string> names;
        for (const QString& name : running)
            names.push_back(name.toStdString());
        m_bench.bench().host().setRunningApps(names);
        ManualProgramTime time;
        const auto page = open(shown);
        QSignalSpy switches(page.get(), &DevicePage::notifyMultiChannelChanged);
        auto* box = part<QCheckBox>(*page, "ckbMultiAudio");
        QVERIFY(!box->isChecked());
        if (!running.isEmpty()) {
            QString reminder;
            whenModalOpens<DlgTipMessageBox>("Reminder", "btnOk", [&](DlgTipMessageBox& tip) {
                reminder = tip.findChild<QLabel*>(QStringLiteral("lblMessage"))->text();
            });
            box->click();
            QCOMPARE(reminder, QStringLiteral("Please close Flowdesk and try again."));
            QVERIFY(!box->isChecked());
            time.advance(13000);
            QCOMPARE(switches.count(), 0);
            QVERIFY(!device(shown).state()["dolbyDevice"].get<bool>());
            // Ends the row in which an application runs; the timeline below belongs to the
            // accepted switch.
            return;
        }
        box->click();
        QCOMPARE(switches.count(), 1);
        QVERIFY(page->findChild<DlgDebugMessageBox*>());
        QVERIFY(!stateTimer(*page)->isActive());
        time.advance(299);
        QVERIFY(!device(shown).state()["dolbyDevice"].get<bool>());
        time.advance(1);
        QVERIFY(device(shown).state()["dolbyDevice"].get<bool>());
        // 300 ms have passed by now, and 12699 + 1 more make the 13 s at which polling starts
        // again. The device was written at 300 ms, so no reading takes place while it settles.
        time.advance(12699);
        QVERIFY(!stateTimer(*page)->isActive());
        time.advance(1);
        QVERIFY(stateTimer(*page)->isActive());
        QCOMPARE(stateTimer(*page)->interval(), 3500);
        QVERIFY(box->isChecked());
    }

    void vx64ShowsTheLogo()
    {
        // This page takes no device id and polls nothing, which leaves the logo's place, scaling
        // and picture as the things to check.
        WidgetVX64DevInfo page(nullptr);
        auto* logo = part<QLabel>(page, "label");
        QCOMPARE(logo->geometry(), QRect(45, 45, 524, 212));
        QVERIFY(logo->hasScaledContents());
        QVERIFY(!logo->pixmap().isNull());
    }

    // Recognition never reports a VX27; its page still builds, with its one-decimal signal text
    // and the learn-more link a language change brings.
    void vx27BuildsWithoutItsDevice()
    {
        WidgetVX27DevInfo page(nullptr, QStringLiteral("no-such-device"));
        QCOMPARE(part<QComboBox>(page, "cbPcFreeQuality")->count(), 2);
        QCOMPARE(part<QLabel>(page, "label_23")->text(), QStringLiteral("SD Card Settings"));
        QVERIFY(part<QLabel>(page, "lblHelp")->text().isEmpty());
        QCOMPARE(contentHeight(page), 500);
        page.retranslate();
        QVERIFY(part<QLabel>(page, "lblHelp")->text().contains(QStringLiteral("Learn More")));
    }

    // Recognition lists no VX27, but its page opens the box its id names: a rate of 59.94 Hz
    // shows with one decimal (the VX62's with two).
    void vx27ShowsAFractionalRateWithOneDecimal()
    {
        Sim::DeviceDescription vx27;
        vx27.model = AppBench::catalogueModel("VX27");
        vx27.serial = "B27A1";
        // The product id the page looks its box up by.
        vx27.usbProductIds = {0xb116};
        QVERIFY(m_bench.bench().plug(vx27).ok());
        // The page needs the id under which the SDK lists the box. The device map that idOf
        // searches cannot give it, as recognition leaves this model out.
        const QString id = sdkIdOf("B27A1");
        QVERIFY(!id.isEmpty());
        Sim::BenchDevice& box = *m_bench.bench().device("B27A1");
        // Timing 15: 1920 x 1080 progressive at 59.94 Hz.
        box.updateState([](json& state) { blockOf(state, 10)["data"] = {15, 0x48, 0, 0, 8, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0}; });
        // Declared outside the inner block so that the text outlives the page. The page is gone
        // before its box is unplugged, and the comparison comes last because a failing one returns
        // at once and would leave the extra box on the bench.
        QString shown;
        {
            WidgetVX27DevInfo page(nullptr, id);
            refresh(page);
            shown = part<QLabel>(page, "labelVX27VideoFormat")->text();
        }
        m_bench.unplug("B27A1");
        QCOMPARE(shown, QStringLiteral("1920x1080p / 59.9 Hz(FPS)"));
    }

private:
    // Gives a test one row for each table entry, named after the page class. The row carries the
    // class name and not the Member, and the test gets the Member back through member().
    static void addMemberRows()
    {
        QTest::addColumn<QString>("pageClass");
        for (const Member& shown : kMembers)
            QTest::newRow(shown.pageClass) << QString::fromLatin1(shown.pageClass);
    }

    // Accepts a JSON boolean as well as a number, where every value but 0 counts as on. Asking a
    // number for bool directly would throw.
    static bool switchOf(const json& value) { return value.is_boolean() ? value.get<bool>() : value.get<int>() != 0; }

    // Ends the process if the bench has no box of that serial, so callers can use the reference as
    // it is.
    Sim::BenchDevice& device(const Member& shown) const
    {
        const auto found = m_bench.bench().device(shown.serial);
        if (!found)
            qFatal("no bench device %s", shown.serial);
        return *found;
    }

    void setState(const Member& shown, const json& patch) const
    {
        // A merge patch changes the named keys and leaves the rest of the state alone. An array is
        // replaced as a whole, so rawTiming has to be given complete.
        device(shown).updateState([&](json& state) { state.merge_patch(patch); });
    }

    // The extension-unit block of a selector; created on the device's unit where missing.
    static json& blockOf(json& state, int selector)
    {
        // Walks the blocks by reference, because callers write through the result, which stays
        // valid as long as the state does. A block without a selector reads as -1 and matches none
        // of those used here; when no block fits, the process ends.
        for (json& block : state["extensionUnit"]["blocks"]) {
            if (block.value("selector", -1) == selector)
                return block;
        }
        qFatal("no block %d", selector);
    }

    void setSignal(const Member& shown, bool picture) const
    {
        if (shown.chip == Chip::Realtek) {
            setState(shown, realtekSignal(picture));
            return;
        }
        // The extension unit keeps the input under selector 10. The whole array is replaced, so
        // nothing of the former signal remains.
        device(shown).updateState([&](json& state) { blockOf(state, 10)["data"] = stateBlock(shown, picture); });
    }

    // The switch has two homes: a key of its own on the Realtek boxes, and byte 9 of block 11 on
    // the extension unit boxes. hdcpOf reads from the same places.
    void setHdcp(const Member& shown, bool on) const
    {
        if (shown.chip == Chip::Realtek)
            setState(shown, {{"hdcpMode", on ? 1 : 0}});
        else
            setSettingsByte(shown, 9, on ? 1 : 0);
    }

    bool hdcpOf(const Member& shown) const
    {
        return shown.chip == Chip::Realtek ? switchOf(device(shown).state()["hdcpMode"]) : settingsByte(shown, 9) != 0;
    }

    // The device calls that read the input state and the HDCP switch.
    static const char* stateReadOf(const Member& shown)
    {
        // The name is used both for making a call fail and for counting it in the log. On an
        // extension unit box it covers every block that is read and not the input state alone.
        return shown.chip == Chip::Realtek ? "chip.AT_HdmiRX_Get_VideoStable" : "xu.get";
    }

    static const char* hdcpReadOf(const Member& shown)
    {
        return shown.chip == Chip::Realtek ? "chip.AT_Hdmi_Get_HDCP_Mode" : "xu.get";
    }

    void setSettingsByte(const Member& shown, int index, int value) const
    {
        // Changes one byte of block 11 in place. That block also holds the qualities and the HDCP
        // switch, so the other entries must stay as they are.
        device(shown).updateState([&](json& state) { blockOf(state, 11)["data"][index] = value; });
    }

    int settingsByte(const Member& shown, int index) const
    {
        // Works on a copy, because blockOf needs a state it could change; reading this way leaves
        // the box untouched.
        json state = device(shown).state();
        return blockOf(state, 11)["data"][index].get<int>();
    }

    // Byte 9 of the VX29's codec block: the headphone volume, bit 7 the mute.
    int headphoneByte(const Member& shown) const
    {
        json state = device(shown).state();
        return blockOf(state, 17)["data"][9].get<int>();
    }

    void setHeadphoneByte(const Member& shown, int value) const
    {
        device(shown).updateState([&](json& state) { blockOf(state, 17)["data"][9] = value; });
    }

    // The calls that close a chip's port or open a HID device, as "serial kind".
    int callsOf(const Member& shown, const char* callKind) const
    {
        // Counts from the last time the log was cleared, on whatever thread the calls were made.
        int calls = 0;
        for (const Sim::CallRecord& record : m_bench.bench().callLog().records())
            calls += record.serial == shown.serial && record.callKind == callKind ? 1 : 0;
        return calls;
    }

    // Takes in every device and keeps the order of the log, so a test can check which box was
    // closed before which was opened.
    QStringList closesAndOpens() const
    {
        QStringList calls;
        for (const Sim::CallRecord& record : m_bench.bench().callLog().records()) {
            if (record.callKind == "chip.closePort" || record.callKind == Sim::HidInterface::kOpen)
                calls << QString::fromStdString(record.serial + ' ' + record.callKind);
        }
        return calls;
    }

    void setLinkMode(const Member& shown, int mode) const
    {
        device(shown).updateState([&](json& state) {
            // Replaces the customer block by 32 zeros with the mode at index 3: 0 is the relink
            // radio, 1 the scaling one. Anything else the block held is gone.
            std::vector<int> block(32, 0);
            block[3] = mode;
            state["customerBlock"] = block;
        });
    }

    int linkModeOf(const Member& shown) const { return device(shown).state()["customerBlock"][3].get<int>(); }

    static QThread* headphoneThread(const QWidget& page)
    {
        // Searches at every depth and takes the first thread that is not a state worker. It is
        // meant for the VX29's page; a page without such a thread ends the process.
        for (QThread* thread : page.findChildren<QThread*>()) {
            if (!dynamic_cast<DeviceStateWorker*>(thread))
                return thread;
        }
        qFatal("no headphone thread");
    }

    // Moves the time on until the headphone thread's run has ended.
    static void runHeadphoneThread(const QWidget& page, ManualProgramTime& time)
    {
        QThread* thread = headphoneThread(page);
        // The thread may reach its pause after a move of the time: the time moves on until it ends.
        for (int pass = 0; pass < 1000 && !thread->wait(2); ++pass)
            time.advance(200);
        // The first wait fails the test if the thread outlived the loop. Handling the pending
        // events then lets the page react to the finished run, and the second wait covers the case
        // that this started another.
        QVERIFY(thread->wait(kLongWaitMs));
        QCoreApplication::processEvents();
        QVERIFY(thread->wait(kLongWaitMs));
    }

    // The map's keys are base64 text, so each is decoded before the search for the serial. Both
    // sides are put in lower case, as the case in the id may differ from that of the serial, and
    // the type has to match too.
    bool hasId(const Member& shown) const
    {
        const DeviceRecognition::DeviceMap devices = AppBench::deviceMap();
        for (auto entry = devices.cbegin(); entry != devices.cend(); ++entry) {
            const QByteArray id = QByteArray::fromBase64(entry.key().toLatin1()).toLower();
            if (entry.value() == shown.type && id.contains(QByteArray(shown.serial).toLower()))
                return true;
        }
        return false;
    }

    // Matches as hasId does, but returns the key in its encoded form, which is what the pages and
    // the SDK manager take. A box that is not listed yet ends the process, so after plugging one a
    // test first waits for it.
    QString idOf(const Member& shown) const
    {
        const DeviceRecognition::DeviceMap devices = AppBench::deviceMap();
        for (auto entry = devices.cbegin(); entry != devices.cend(); ++entry) {
            const QByteArray id = QByteArray::fromBase64(entry.key().toLatin1()).toLower();
            if (entry.value() == shown.type && id.contains(QByteArray(shown.serial).toLower()))
                return entry.key();
        }
        qFatal("no device id for %s", shown.serial);
    }

    // The SDK's id of the video device with the serial, once listed; recognition lists no VX27.
    static QString sdkIdOf(const char* serial)
    {
        QString id;
        const bool listed = QTest::qWaitFor([&] {
            KYTSDK::KytList<KYTSDK::Device::KytVideoSourceDevice> videos;
            // Asks for a fresh list at each try, because the SDK lists a new box some time after
            // it was plugged. The empty id returned when time runs out is for the caller to check.
            KYTSDK::Device::Manager::KytDeviceManager::getVideoSourceDeviceList(videos);
            for (std::uint64_t index = 0; index < videos.size(); ++index) {
                if (QString::fromUtf8(videos.at(index).path.getString()).contains(QLatin1String(serial), Qt::CaseInsensitive))
                    id = QString::fromUtf8(videos.at(index).id.getString());
            }
            return !id.isEmpty();
        }, kLongWaitMs);
        return listed ? id : QString();
    }

    // For a model that has no row in the table and so no Member to search by. It takes the first
    // entry of the type.
    static QString idOfType(TORV_DEVICE_TYPE type)
    {
        const DeviceRecognition::DeviceMap devices = AppBench::deviceMap();
        for (auto entry = devices.cbegin(); entry != devices.cend(); ++entry) {
            if (entry.value() == type)
                return entry.key();
        }
        qFatal("no device of type %d", int(type));
    }

    // A box of its own for each firmware version: the SDK keeps the version it read first for
    // the life of the device's controller.
    Member withFirmware(const Member& shown, const QString& version)
    {
        QString serial = QString::fromLatin1(shown.serial).left(4) + QStringLiteral("F") + version;
        serial.remove(u'.');
        // A deque does not move its elements when it grows at the end, so the pointers handed out
        // with earlier Members stay valid. In a vector they could dangle after the next push.
        m_serials.push_back(serial.toStdString());
        const Member boxed = onDevice(shown, m_serials.back().c_str());
        if (!m_bench.bench().device(boxed.serial)) {
            m_bench.plug(boxed.modelCode, boxed.serial);
            QElapsedTimer waited;
            waited.start();
            while (!hasId(boxed) && waited.elapsed() < 10000)
                QTest::qWait(10);
        }
        // Set before any page opens the box, since the version that counts is the one read at
        // opening.
        setState(boxed, {{"customerVersion", version.toStdString()}});
        return boxed;
    }

    // The caller owns the page and by its scope decides when the page goes. The box must be listed
    // by then, as idOf ends the process otherwise.
    std::unique_ptr<DevicePage> open(const Member& shown) const
    {
        return std::unique_ptr<DevicePage>(shown.make(idOf(shown)));
    }

    QString pathKeyOf(const Member& shown) const
    {
        const CaptureInfoPageRow& row = ModelSets::captureInfoPageRowOf(shown.type);
        QString key = row.lookupKey();
        // Opens the device through the manager with the key of the page's table row, then cuts
        // that key in the way the occupancy question needs it.
        UtilityToolSdkManager::instance()->openDevice(key, idOf(shown), QString());
        return PageRoutines::cutPidKey(key);
    }

    static QLabel* videoLabel(const Member& shown, const QWidget& page)
    {
        return part<QLabel>(page, QLatin1String(shown.videoLabel));
    }

    static QLabel* audioLabel(const Member& shown, const QWidget& page)
    {
        return part<QLabel>(page, QLatin1String(shown.audioLabel));
    }

    void unplug(const Member& shown) const
    {
        // Counted before the box goes, since the map follows some time later. Returning early
        // would let a test build its page while the old entry still stands.
        const int sources = AppBench::deviceMap().size();
        m_bench.unplug(shown.serial);
        QTRY_VERIFY_WITH_TIMEOUT(AppBench::deviceMap().size() < sources, kLongWaitMs);
    }

    // Owns the serials of the boxes that withFirmware plugs. It grows for the life of the test
    // object, because Members point into it.
    std::deque<std::string> m_serials;
    SettingsFolder m_folder;
    LanguageCatalogues m_catalogues;
    // Models and serials as in kMembers, plus the VX64PRO, which has a test of its own. Being
    // declared last, the bench is built after the settings folder and the catalogues and goes
    // before them. It runs on virtual time, so the tests decide when delays pass.
    AppBench m_bench{{{"VX83", "B83A1"},
                      {"NQ24", "BN24A1"},
                      {"VX46G2", "B46A1"},
                      {"VX83V2", "B83V2A1"},
                      {"NQ24G2", "BNQ2A1"},
                      {"VX62", "B62A1"},
                      {"VX29", "B29A1"},
                      {"VX64PRO", "B64PA1"},
                      {"VX48Pro", "B48PA1"},
                      {"VX48", "B48A1"},
                      {"VX62G2", "B62G2A1"}},
                     AppBench::Time::Virtual};
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestCaptureInfoGroupB)
#include "test_capture_info_group_b.moc"
