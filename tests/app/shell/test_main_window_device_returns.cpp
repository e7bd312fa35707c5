#include "AppBench.h"
#include "LongWait.h"
#include "ManualProgramTime.h"
#include "SettingsFolder.h"
#include "ShellTestSupport.h"

#include "pages/common/DevicePage.h"
#include "pages/common/StatePolling.h"
#include "services/UtilityToolSdkManager.h"
#include "shell/MainWindow.h"
#include "shell/WidgetDeviceList.h"

#include "sim/Bench.h"
#include "sim/CallRecord.h"

#include "kytsdk/KytDeviceManager.h"
#include "kytsdk/KytVideoSourceDevice.h"

#include <QListWidget>
#include <QPointer>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QtTest>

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
        WidgetDeviceList& list = *deviceList(main);
        if (shownSerial(main) != QLatin1String(kShown)) {
            pick(main, idOf(kShown));
            timers.advance(300);
        }
        QCOMPARE(shownSerial(main), QString::fromLatin1(kShown));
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
            emit qobject_cast<DevicePage*>(stackedPages(window)->widget(2))->notifyDebugState(kShown, true);
    }

    SettingsFolder m_settings;
    AppBench m_bench{{"VX48G2", kShown}};
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestMainWindowDeviceReturns)
#include "test_main_window_device_returns.moc"
