#include "AppBench.h"
#include "LongWait.h"
#include "ManualProgramTime.h"
#include "SettingsFolder.h"
#include "ShellTestSupport.h"

#include "online/DlgNetworkMessageBox.h"

#include "pages/common/DevicePage.h"
#include "pages/common/StatePolling.h"
#include "services/UtilityToolSdkManager.h"
#include "shell/MainWindow.h"
#include "shell/WidgetDeviceList.h"
#include "widgets/DlgTipMessageBox.h"

#include "sim/Bench.h"
#include "sim/CallRecord.h"

#include "kytsdk/KytDeviceManager.h"
#include "kytsdk/KytVideoSourceDevice.h"

#include <QListWidget>
#include <QPushButton>
#include <QPointer>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QtTest>

#include <functional>
#include <optional>

namespace {

// Every device of these cases leaves and comes back with two hot-plug events.
constexpr int kEventsPerDevice = 2;
constexpr const char* kShown = "VX48G200W1";
constexpr const char* kOther = "VX48G200W2";
constexpr const char* kArriving = "VX48G200W0";

WidgetDeviceList* deviceList(const MainWindow& window)
{
    return window.findChild<WidgetDeviceList*>();
}

QStackedWidget* stackedPages(const MainWindow& window)
{
    return window.findChild<QStackedWidget*>("stackedPages");
}

QListWidget* strip(const MainWindow& window)
{
    return deviceList(window)->findChild<QListWidget*>("listWidgetDeviceList");
}

// The information page beside the device list, then the stacked pages.
QList<QPointer<QWidget>> shownPages(const MainWindow& window)
{
    QList<QPointer<QWidget>> pages{deviceList(window)->currentPage()};
    for (int position = 1; position < stackedPages(window)->count(); ++position)
        pages << stackedPages(window)->widget(position);
    return pages;
}

bool samePages(const QList<QPointer<QWidget>>& before, const QList<QPointer<QWidget>>& now)
{
    for (const QPointer<QWidget>& page : before) {
        if (!page)
            return false;
    }
    return before == now;
}

// The SDK's device id of the device with the serial; empty while it is not listed.
QString idOf(const char* serial)
{
    KYTSDK::KytList<KYTSDK::Device::KytVideoSourceDevice> videos;
    KYTSDK::Device::Manager::KytDeviceManager::getVideoSourceDeviceList(videos);
    for (std::uint64_t index = 0; index < videos.size(); ++index) {
        const QString path = QString::fromUtf8(videos.at(index).path.getString());
        if (path.contains(QLatin1String(serial), Qt::CaseInsensitive))
            return QString::fromUtf8(videos.at(index).id.getString());
    }
    return {};
}

// The serial of the device the list shows, among those the cases plug (listed or not): a USB
// device's id holds its serial.
QString shownSerial(const MainWindow& window)
{
    const QByteArray id = QByteArray::fromBase64(deviceList(window)->currentDeviceId().toLatin1()).toUpper();
    for (const char* serial : {kShown, kOther, kArriving}) {
        if (id.endsWith(serial))
            return QLatin1String(serial);
    }
    return QString::fromLatin1(id);
}

// Calls of the kinds that the device with the serial answered with the status since the index.
int callsSince(Sim::Bench& bench, std::size_t since, const QString& serial, const QStringList& kinds,
               Sim::CallStatus status)
{
    const std::vector<Sim::CallRecord> records = bench.callLog().records();
    int calls = 0;
    for (std::size_t index = since; index < records.size(); ++index) {
        const Sim::CallRecord& record = records[index];
        calls += QString::fromStdString(record.serial) == serial && record.status == status
                 && (kinds.isEmpty() || kinds.contains(QString::fromStdString(record.callKind)));
    }
    return calls;
}

// A VX48G2 information page reads the box's input state on its worker.
const QStringList kBoxStateReads{"chip.AT_GPIO_Get_Param", "chip.AT_HdmiRX_Get_VideoStable"};

// The VX48G2 settings page, where the troubleshooting recording is switched.
DevicePage* settingsPage(const MainWindow& window)
{
    return qobject_cast<DevicePage*>(stackedPages(window)->widget(2));
}

// Runs seen when the widget is hidden.
class HideWatch : public QObject {
public:
    HideWatch(QWidget& watched, std::function<void()> seen)
        : m_seen(std::move(seen))
    {
        watched.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            m_seen();
        return false;
    }

private:
    std::function<void()> m_seen;
};

}  // namespace

// Devices that leave and come back while their pages stay: inside a window in which the device
// list drops hot-plug events (a page reported that its box re-enumerates), and within one
// debounce of the list. After either, the list shows a device that is there, and the pages of
// a device kept reach the device that came back.
class TestMainWindowDeviceReturns : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { prepareWindowTests(m_settings); }

    void init() { QVERIFY(UtilityToolSdkManager::instance()->initSdk()); }

    // Two VX48G2 listed, the first shown with its pages. A page or the window opens a busy
    // window, the devices change inside it; when it ends the list shows a device that is listed:
    // the shown one with the same pages while it is there, else the remaining one with new pages;
    // and the shown page polls the device shown.
    void aBusyWindowEndsShowingADeviceThatIsThere_data()
    {
        QTest::addColumn<QString>("window");    // what opens it
        QTest::addColumn<int>("windowMs");
        QTest::addColumn<QStringList>("steps");  // "+serial" plugs a VX48G2, "-serial" unplugs it
        QTest::addColumn<QString>("shown");     // serial of the device shown after the window
        QTest::addColumn<bool>("kept");         // the pages are the same objects
        QTest::addColumn<int>("entries");       // in the strip after the window
        QTest::addColumn<int>("rebuilds");      // of the strip when the window ends

        const struct {
            const char* name;
            int ms;
        } windows[] = {{"usb speed", 6500}, {"multi-channel", 12000}, {"troubleshooting", 12000}};
        for (const auto& window : windows) {
            const auto row = [&](const char* name) -> QTestData& {
                return QTest::addRow("%s: %s", window.name, name) << QString::fromLatin1(window.name) << window.ms;
            };
            row("it leaves after its return") << QStringList{"-VX48G200W1", "+VX48G200W1", "-VX48G200W1"}
                                              << "VX48G200W2" << false << 1 << 1;
            row("it leaves for good") << QStringList{"-VX48G200W1"} << "VX48G200W2" << false << 1 << 1;
            row("it leaves and comes back") << QStringList{"-VX48G200W1", "+VX48G200W1"} << "VX48G200W1" << true << 2
                                            << 1;
            row("the other leaves") << QStringList{"-VX48G200W2"} << "VX48G200W1" << true << 1 << 1;
            row("it leaves, a third arrives") << QStringList{"-VX48G200W1", "+VX48G200W0"} << "VX48G200W0" << false
                                              << 2 << 1;
            row("no event") << QStringList{} << "VX48G200W1" << true << 2 << 0;
        }
    }

    void aBusyWindowEndsShowingADeviceThatIsThere()
    {
        QFETCH(QString, window);
        QFETCH(int, windowMs);
        QFETCH(QStringList, steps);
        QFETCH(QString, shown);
        QFETCH(bool, kept);
        QFETCH(int, entries);
        QFETCH(int, rebuilds);
        plugOnly({kShown, kOther});
        ManualProgramTime timers;
        MainWindow main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        ModalSweeper boxes;
        timers.advance(2000);
        showFirst(main, timers);
        WidgetDeviceList& list = *deviceList(main);
        const QList<QPointer<QWidget>> pages = shownPages(main);
        QSignalSpy gone(&list, &WidgetDeviceList::onTorvDeviceInsertorRemove);

        open(main, window);
        AppBench::HotplugProbe probe;
        int events = 0;
        for (const QString& step : steps) {
            const QByteArray serial = step.mid(1).toLatin1();
            if (step.startsWith(QLatin1Char('+')))
                m_bench.plug("VX48G2", serial.constData());
            else
                m_bench.unplug(serial.constData());
            events += kEventsPerDevice;
            QVERIFY(probe.waitForEvents(events));
            timers.advance(1000);
        }
        QSignalSpy rebuilt(strip(main)->model(), &QAbstractItemModel::modelReset);
        timers.advance(windowMs - 1 - 1000 * int(steps.size()));
        QCOMPARE(shownSerial(main), QString::fromLatin1(kShown));
        QCOMPARE(gone.count(), 0);
        timers.advance(1);

        QCOMPARE(shownSerial(main), shown);
        QCOMPARE(samePages(pages, shownPages(main)), kept);
        QCOMPARE(gone.count(), kept ? 0 : 1);
        QCOMPARE(strip(main)->count(), entries);
        QCOMPARE(rebuilt.count(), rebuilds);
        QCOMPARE(strip(main)->currentItem()->whatsThis(), list.currentDeviceId());
        const std::size_t since = m_bench.bench().callLog().records().size();
        QVERIFY(AppBench::advanceUntil(timers, StatePolling::kStatePeriodMs, [&] {
            return callsSince(m_bench.bench(), since, shown, kBoxStateReads, Sim::CallStatus::Ok) > 0;
        }));
        QCOMPARE(callsSince(m_bench.bench(), since, shown, {}, Sim::CallStatus::DeviceGone), 0);
        QCOMPARE(boxes.shown, QStringList());
    }

    // Busy windows of the shown device (W1) that overlap or follow each other, W2 listed beside
    // it. Each step runs at its time on the program's clock: a window opened through the pages'
    // signals as in the case above, or by the settings page's recording switch, after which the
    // box re-enumerates ("back W1": it is listed again); a plug ("+serial"), an unplug
    // ("-serial") or the user's pick ("pick serial", with its 300 ms step); and the checks "away
    // serial" (not listed), "shows serial kept|anew" (the device shown, with the pages of the
    // start or new ones) and "rebuilds n" (of the strip since the start). A device away inside a
    // window of its own is not judged gone by another window's end, nor by a handling that runs
    // meanwhile; it is when its own window ends. A window that dropped nothing rescans nothing.
    void overlappingAndFollowingWindows_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("entries");  // in the strip at the end
        QTest::newRow("the recording's re-enumeration outlasts a channel switch's window")
            << QStringList{"0 multi-channel", "8000 recording switch", "11999 away VX48G200W1",
                           "12000 shows VX48G200W1 kept", "14000 back VX48G200W1", "16500 shows VX48G200W1 kept",
                           "20000 shows VX48G200W1 kept"}
            << 2;
        QTest::newRow("the recording's re-enumeration outlasts a USB speed window")
            << QStringList{"0 usb speed", "2000 recording switch", "6499 away VX48G200W1",
                           "6500 shows VX48G200W1 kept", "8000 back VX48G200W1", "10500 shows VX48G200W1 kept",
                           "14000 shows VX48G200W1 kept"}
            << 2;
        QTest::newRow("a handling pending when the recording starts")
            << QStringList{"0 +VX48G200W0", "1000 recording switch", "2499 away VX48G200W1",
                           "2500 shows VX48G200W1 kept", "2500 rebuilds 0", "7000 back VX48G200W1",
                           "12999 shows VX48G200W1 kept", "13000 shows VX48G200W1 kept", "13000 rebuilds 1"}
            << 3;
        QTest::newRow("it leaves for good inside its recording window, judged at that window's end")
            << QStringList{"0 multi-channel", "8000 troubleshooting", "9000 -VX48G200W1",
                           "12000 shows VX48G200W1 kept", "19999 shows VX48G200W1 kept",
                           "20000 shows VX48G200W2 anew"}
            << 1;
        QTest::newRow("the device picked inside the shown one's windows leaves: judged at the first end")
            << QStringList{"0 multi-channel", "1000 troubleshooting", "2000 pick VX48G200W2", "3000 -VX48G200W2",
                           "11999 away VX48G200W2", "12000 shows VX48G200W1 anew"}
            << 1;
        QTest::newRow("it leaves for good inside its only window")
            << QStringList{"0 troubleshooting", "1000 -VX48G200W1", "11999 shows VX48G200W1 kept",
                           "12000 shows VX48G200W2 anew"}
            << 1;
        const char* const windows[][2] = {
            {"multi-channel", "12000"}, {"usb speed", "6500"}, {"troubleshooting", "12000"}};
        for (const auto& [window, length] : windows) {
            const int end = QByteArray(length).toInt();
            QTest::addRow("%s: a second window that drops nothing after one that dropped", window)
                << QStringList{QStringLiteral("0 %1").arg(window), "1000 +VX48G200W0",
                               QStringLiteral("%1 rebuilds 1").arg(end),
                               QStringLiteral("%1 %2").arg(end + 1000).arg(window),
                               QStringLiteral("%1 rebuilds 1").arg(2 * end + 1000),
                               QStringLiteral("%1 shows VX48G200W1 kept").arg(2 * end + 1000)}
                << 3;
        }
    }

    void overlappingAndFollowingWindows()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, entries);
        plugOnly({kShown, kOther});
        ManualProgramTime timers;
        MainWindow main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        std::optional<ModalSweeper> boxes(std::in_place);
        timers.advance(2000);
        showFirst(main, timers);
        WidgetDeviceList& list = *deviceList(main);
        const QList<QPointer<QWidget>> pages = shownPages(main);
        QSignalSpy gone(&list, &WidgetDeviceList::onTorvDeviceInsertorRemove);
        QSignalSpy rebuilt(strip(main)->model(), &QAbstractItemModel::modelReset);
        AppBench::HotplugProbe probe;
        int events = 0;
        int now = 0;

        for (const QString& step : steps) {
            const QStringList words = step.split(QLatin1Char(' '));
            const int at = words[0].toInt();
            timers.advance(at - now);
            now = at;
            const QString action = words.mid(1).join(QLatin1Char(' '));
            const QByteArray serial = words.last().toLatin1();
            if (action == QLatin1String("recording switch")) {
                boxes.reset();
                whenModalOpens<DlgTipMessageBox>(QStringLiteral("Please close all apps, then start recording, and "
                                                                "reopen the apps to reproduce the issue."),
                                                 QStringLiteral("btnOk"));
                settingsPage(main)->findChild<QPushButton*>("btnStart")->click();
                boxes.emplace();
                events += kEventsPerDevice;
                QVERIFY2(probe.waitForEvents(events), qPrintable(step));
            } else if (words[1] == QLatin1String("back")) {
                QVERIFY2(m_bench.advanceClock(int(Sim::Bench::kReenumerationTime.count())), qPrintable(step));
                QVERIFY2(m_bench.bench().device(serial.constData()), qPrintable(step));
                events += kEventsPerDevice;
                QVERIFY2(probe.waitForEvents(events), qPrintable(step));
            } else if (words[1].startsWith(QLatin1Char('+')) || words[1].startsWith(QLatin1Char('-'))) {
                if (words[1].startsWith(QLatin1Char('+')))
                    m_bench.plug("VX48G2", words[1].mid(1).toLatin1().constData());
                else
                    m_bench.unplug(words[1].mid(1).toLatin1().constData());
                events += kEventsPerDevice;
                QVERIFY2(probe.waitForEvents(events), qPrintable(step));
            } else if (words[1] == QLatin1String("pick")) {
                pick(main, idOf(serial.constData()));
                timers.advance(300);
                now += 300;
            } else if (words[1] == QLatin1String("away")) {
                QVERIFY2(idOf(serial.constData()).isEmpty(), qPrintable(step));
            } else if (words[1] == QLatin1String("shows")) {
                const bool kept = words[3] == QLatin1String("kept");
                QCOMPARE(shownSerial(main), words[2]);
                QVERIFY2(samePages(pages, shownPages(main)) == kept, qPrintable(step));
                QCOMPARE(gone.count(), kept ? 0 : 1);
            } else if (words[1] == QLatin1String("rebuilds")) {
                QVERIFY2(rebuilt.count() == words[2].toInt(), qPrintable(step + ": " + QString::number(rebuilt.count())));
            } else {
                open(main, action);
            }
        }

        QCOMPARE(strip(main)->count(), entries);
        QCOMPARE(strip(main)->currentItem()->whatsThis(), list.currentDeviceId());
        const QString shown = shownSerial(main);
        const std::size_t since = m_bench.bench().callLog().records().size();
        QVERIFY(AppBench::advanceUntil(timers, StatePolling::kStatePeriodMs, [&] {
            return callsSince(m_bench.bench(), since, shown, kBoxStateReads, Sim::CallStatus::Ok) > 0;
        }));
        QCOMPARE(boxes->shown, QStringList());
    }

    // A pick before the list has looked again, or inside a busy window, in which the strip is not
    // rebuilt: the entry of a device that left meanwhile shows nothing and the shown device's
    // pages stay, polling it again; one that is there is shown with new pages, which poll it.
    // Either way the waiting box closes. A second pick before the first's step, which finds the
    // page stopped, does the same.
    void aPickLooksAtTheDevicesListedNow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("left");
        QTest::addColumn<int>("picks");  // 100 ms apart
        for (const char* window : {"none", "usb speed", "multi-channel", "troubleshooting"}) {
            QTest::addRow("%s: the picked device left", window) << QString::fromLatin1(window) << true << 1;
            QTest::addRow("%s: the picked device is there", window) << QString::fromLatin1(window) << false << 1;
        }
        QTest::addRow("none: the picked device left, picked twice") << "none" << true << 2;
    }

    void aPickLooksAtTheDevicesListedNow()
    {
        QFETCH(QString, window);
        QFETCH(bool, left);
        QFETCH(int, picks);
        plugOnly({kShown, kOther});
        ManualProgramTime timers;
        MainWindow main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        ModalSweeper boxes;
        timers.advance(2000);
        showFirst(main, timers);
        WidgetDeviceList& list = *deviceList(main);
        const QList<QPointer<QWidget>> pages = shownPages(main);
        const QString otherId = idOf(kOther);
        QSignalSpy picked(&list, &WidgetDeviceList::onTorvDeviceChanged);

        if (window != QLatin1String("none"))
            open(main, window);
        if (left) {
            AppBench::HotplugProbe probe;
            m_bench.unplug(kOther);
            QVERIFY(probe.waitForEvents(kEventsPerDevice));
            QVERIFY(idOf(kOther).isEmpty());
        }
        timers.advance(1000);
        for (int click = 0; click < picks; ++click) {
            pick(main, otherId);
            QVERIFY(waitingBox(list) && waitingBox(list)->isVisible());
            timers.advance(100);
        }
        timers.advance(200);

        QCOMPARE(picked.count(), left ? 0 : 1);
        QCOMPARE(shownSerial(main), QString::fromLatin1(left ? kShown : kOther));
        QCOMPARE(samePages(pages, shownPages(main)), left);
        QVERIFY(!waitingBox(list)->isVisible());
        QVERIFY(list.currentPage()->pollsState());
        QCOMPARE(boxes.shown, QStringList());
    }

    // A pick that shows nothing restarts only the polling it stopped: a page stopped by the
    // troubleshooting switch before the pick stays stopped until the switch ends.
    void aPickThatShowsNothingLeavesAPollingStoppedBeforeIt()
    {
        plugOnly({kShown, kOther});
        ManualProgramTime timers;
        MainWindow main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        ModalSweeper boxes;
        timers.advance(2000);
        showFirst(main, timers);
        WidgetDeviceList& list = *deviceList(main);
        DevicePage* info = list.currentPage();
        QVERIFY(info->pollsState());
        const QString otherId = idOf(kOther);
        emit settingsPage(main)->notifyCdcState(TORV_DEVICE_VX48G2, DEVICE_CDC_SWITCHING_ON);
        QVERIFY(!info->pollsState());

        AppBench::HotplugProbe probe;
        m_bench.unplug(kOther);
        QVERIFY(probe.waitForEvents(kEventsPerDevice));
        pick(main, otherId);
        timers.advance(300);
        QCOMPARE(list.currentPage(), info);
        QVERIFY(!info->pollsState());
        emit settingsPage(main)->notifyCdcState(TORV_DEVICE_VX48G2, DEVICE_CDC_ON);
        QVERIFY(info->pollsState());
        QCOMPARE(boxes.shown, QStringList());
    }

    // The waiting box of a pick stays until the picked device's pages stand: when it hides, the
    // device picked last is shown, its entry current, its information and settings pages new. A
    // second pick before the first's step keeps it up until the second's pages stand.
    void aPicksWaitingBoxStaysUntilThePagesStand_data()
    {
        QTest::addColumn<QStringList>("picks");  // serials, 100 ms apart
        QTest::newRow("another device") << QStringList{kOther};
        QTest::newRow("the shown device") << QStringList{kShown};
        QTest::newRow("a second pick before the first's step") << QStringList{kOther, kShown};
    }

    void aPicksWaitingBoxStaysUntilThePagesStand()
    {
        QFETCH(QStringList, picks);
        plugOnly({kShown, kOther});
        ManualProgramTime timers;
        MainWindow main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        ModalSweeper boxes;
        timers.advance(2000);
        showFirst(main, timers);
        WidgetDeviceList& list = *deviceList(main);
        const QList<QPointer<QWidget>> pages = shownPages(main);
        const auto isNew = [&pages](QWidget* page) { return page && !pages.contains(page); };
        QStringList hidden;  // the device shown and whether its pages were new, at each hide
        std::optional<HideWatch> watch;

        for (const QString& serial : picks) {
            pick(main, idOf(serial.toLatin1().constData()));
            QVERIFY(waitingBox(list) && waitingBox(list)->isVisible());
            if (!watch) {
                watch.emplace(*waitingBox(list), [&] {
                    const bool standing = isNew(list.currentPage()) && isNew(settingsPage(main))
                                          && strip(main)->currentItem()
                                          && strip(main)->currentItem()->whatsThis() == list.currentDeviceId();
                    hidden << shownSerial(main) + (standing ? " standing" : " not standing");
                });
            }
            timers.advance(100);
        }
        timers.advance(300);

        QCOMPARE(hidden, QStringList{picks.last() + " standing"});
        QCOMPARE(boxes.shown, QStringList());
    }

    // The shown device leaves and comes back within one debounce of the list, as a box that
    // re-enumerates does: its pages stay, and the next read of the page named reaches the
    // device that came back; no read meets the device gone.
    void thePagesOfADeviceBackWithinTheDebounceReachIt_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<int>("position");     // of the page: 0 the information page, then the stack
        QTest::addColumn<QString>("slider");   // moved by the user on it; empty: its polling reads
        QTest::addColumn<QStringList>("reads");  // the kinds of the page's calls to the device
        const QStringList chipState{"chip.AT_HdmiRX_Get_VideoStable"};
        QTest::newRow("group A, worker: VX48G2") << "VX48G2" << "VX48G200R1" << 0 << "" << kBoxStateReads;
        QTest::newRow("group A, worker: VX17") << "VX17" << "VX1700R1" << 0 << "" << chipState;
        QTest::newRow("group A, card: VX16DUO1") << "VX16D" << "VX16D00R1" << 0 << ""
                                                 << QStringList{"ks.property.get"};
        QTest::newRow("group A, card: VX18") << "VX18" << "VX1800R1" << 0 << "" << QStringList{"ks.property.get"};
        QTest::newRow("group B, GUI thread: VX83") << "VX83" << "VX8300R1" << 0 << "" << QStringList{"xu.get"};
        QTest::newRow("group B, GUI thread: VX62") << "VX62" << "VX6200R1" << 0 << "" << QStringList{"xu.get"};
        QTest::newRow("group B, worker: VX48Pro") << "VX48Pro" << "VX48P00R1" << 0 << "" << chipState;
        QTest::newRow("webcam: KM89") << "KM89" << "KM8900R1" << 0 << "sliderBrightness"
                                      << QStringList{"camera.set"};
        QTest::newRow("webcam: KM63") << "KM63" << "KM6300R1" << 0 << "sliderBrightness"
                                      << QStringList{"camera.set"};
        // The check of Windows Dynamic Lighting reads a page of the box's HID side.
        QTest::newRow("lighting, threaded: VX48G2") << "VX48G2" << "VX48G200R2" << 1 << ""
                                                    << QStringList{"hid.input.get"};
        QTest::newRow("lighting, paced: VX16DUO1") << "VX16D" << "VX16D00R2" << 1 << "sliderBrightness"
                                                   << QStringList{"ks.property.set"};
    }

    void thePagesOfADeviceBackWithinTheDebounceReachIt()
    {
        QFETCH(QString, model);
        QFETCH(QString, serial);
        QFETCH(int, position);
        QFETCH(QString, slider);
        QFETCH(QStringList, reads);
        const QByteArray modelName = model.toLatin1();
        const QByteArray serialName = serial.toLatin1();
        plugOnly({}, modelName.constData(), serialName.constData());
        ManualProgramTime timers;
        MainWindow main;
        main.show();
        ModalSweeper boxes;
        timers.advance(6000);  // past the lighting page's start
        const QString id = deviceList(main)->currentDeviceId();
        QCOMPARE(id, AppBench::deviceMap().firstKey());
        const QList<QPointer<QWidget>> pages = shownPages(main);
        QVERIFY(position < pages.size());

        AppBench::HotplugProbe probe;
        m_bench.unplug(serialName.constData());
        QVERIFY(probe.waitForEvents(kEventsPerDevice));
        timers.advance(1000);
        m_bench.plug(modelName.constData(), serialName.constData());
        QVERIFY(probe.waitForEvents(2 * kEventsPerDevice));
        timers.advance(AppBench::kHotplugDebounceMs);
        QCOMPARE(deviceList(main)->currentDeviceId(), id);
        QVERIFY(samePages(pages, shownPages(main)));

        const std::size_t since = m_bench.bench().callLog().records().size();
        int stepMs = StatePolling::kStatePeriodMs;
        if (!slider.isEmpty()) {
            auto* moved = pages[position]->findChild<QSlider*>(slider);
            QVERIFY2(moved, pages[position]->metaObject()->className());
            moved->setValue(moved->value() == moved->minimum() ? moved->value() + 1 : moved->value() - 1);
            stepMs = 1000;
        }
        QVERIFY(AppBench::advanceUntil(timers, stepMs, [&] {
            return callsSince(m_bench.bench(), since, serial, reads, Sim::CallStatus::Ok) > 0;
        }));
        QCOMPARE(callsSince(m_bench.bench(), since, serial, {}, Sim::CallStatus::DeviceGone), 0);
        QCOMPARE(boxes.shown, QStringList());
    }

private:
    // Only the given VX48G2 (and the device of the model given) on the bench, all listed, and
    // their hot-plug events in: on a loaded machine one that came late would reach the window's
    // list and start a debounce of its own.
    void plugOnly(std::initializer_list<const char*> boxes, const char* model = nullptr, const char* serial = nullptr)
    {
        AppBench::HotplugProbe probe;
        int events = 0;
        for (const auto& device : m_bench.bench().devices()) {
            m_bench.unplug(device->serial().c_str());
            events += kEventsPerDevice;
        }
        QTRY_VERIFY_WITH_TIMEOUT(AppBench::deviceMap().isEmpty(), kLongWaitMs);
        for (const char* box : boxes)
            m_bench.plug("VX48G2", box);
        if (model)
            m_bench.plug(model, serial);
        const int listed = int(boxes.size()) + (model ? 1 : 0);
        QVERIFY(probe.waitForEvents(events + kEventsPerDevice * listed));
        QTRY_COMPARE_WITH_TIMEOUT(AppBench::deviceMap().size(), listed, kLongWaitMs);
    }

    // The shown device is the first VX48G2 plugged, with its pages.
    static void showFirst(const MainWindow& window, ManualProgramTime& timers)
    {
        if (shownSerial(window) != QLatin1String(kShown)) {
            pick(window, idOf(kShown));
            timers.advance(300);
        }
        QCOMPARE(shownSerial(window), QString::fromLatin1(kShown));
    }

    // The box a pick shows while it waits: the list's own child.
    static DlgNetworkMessageBox* waitingBox(const WidgetDeviceList& list)
    {
        return list.findChild<DlgNetworkMessageBox*>(QString(), Qt::FindDirectChildrenOnly);
    }

    // The user clicks the device's entry in the strip.
    static void pick(const MainWindow& window, const QString& id)
    {
        QListWidget& entries = *strip(window);
        for (int row = 0; row < entries.count(); ++row) {
            QListWidgetItem* entry = entries.item(row);
            if (entry->whatsThis() != id)
                continue;
            entries.scrollToItem(entry);
            QTest::mouseClick(entries.viewport(), Qt::LeftButton, {}, entries.visualItemRect(entry).center());
        }
    }

    // Through the wiring that opens the window: the shown information page's signals reach the
    // device list, the settings page's switch of the troubleshooting recording the main window.
    static void open(const MainWindow& window, const QString& kind)
    {
        auto* info = qobject_cast<DevicePage*>(deviceList(window)->currentPage());
        if (kind == QLatin1String("usb speed"))
            emit info->notifyChangedUsbSpeed();
        else if (kind == QLatin1String("multi-channel"))
            emit info->notifyMultiChannelChanged();
        else
            emit settingsPage(window)->notifyDebugState(kShown, true);
    }

    SettingsFolder m_settings;
    AppBench m_bench{{"VX48G2", kShown}};
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestMainWindowDeviceReturns)
#include "test_main_window_device_returns.moc"
