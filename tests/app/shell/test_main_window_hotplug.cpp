#include "AppBench.h"
#include "LongWait.h"
#include "ManualProgramTime.h"
#include "SettingsFolder.h"
#include "ShellTestSupport.h"

#include "pages/common/DevicePage.h"
#include "services/Region.h"
#include "services/UtilityToolSdkManager.h"
#include "shell/DlgNoDeviceMessageBox.h"
#include "shell/MainWindow.h"
#include "shell/ModelTaskbar.h"
#include "shell/WidgetDeviceList.h"

#include "sim/Bench.h"
#include "sim/ModelCatalog.h"

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

namespace {

constexpr const char* kWebcam = "KM8900A1";
// The devices that the burst cases plug beside the webcam, by serial; the VX92 shows only its
// third output (b11c), which is no listed device.
constexpr const char* kBurstDevices[][2] = {
    {"VX48G2", "VX48G200E1"}, {"VX48Pro", "VX48P00E1"}, {"KM87", "KM8700E1"}, {"VX92", "V92OUT1"}};
// A webcam and a capture box each show a video source and an audio source.
constexpr int kEventsPerDevice = 2;
const QString kDetectOrClose = QStringLiteral(
    "Please make sure the device is connected, then click [Detect], or choose [Close] to exit the program.");

QStackedWidget* stackedPages(const MainWindow& window)
{
    return window.findChild<QStackedWidget*>("stackedPages");
}

QString shownTaskbar(const MainWindow& window)
{
    for (const ModelTaskbar* bar : window.findChild<QWidget*>("widgetTaskbar")->findChildren<ModelTaskbar*>()) {
        if (!bar->isHidden())
            return QString::fromLatin1(bar->metaObject()->className());
    }
    return {};
}

WidgetDeviceList* deviceList(const MainWindow& window)
{
    return window.findChild<WidgetDeviceList*>();
}

QListWidget* strip(const MainWindow& window)
{
    return deviceList(window)->findChild<QListWidget*>("listWidgetDeviceList");
}

bool dimmed(const MainWindow& window)
{
    return !window.findChild<QLabel*>("bgMask")->isHidden();
}

QString messageOf(const DlgNoDeviceMessageBox& box)
{
    return box.findChild<QLabel*>("lblMsg")->text();
}

// The user clicks the device's entry in the strip.
void clickEntry(const MainWindow& window, const QString& deviceId)
{
    QListWidget& entries = *strip(window);
    QListWidgetItem* entry = nullptr;
    for (int row = 0; row < entries.count(); ++row) {
        if (entries.item(row)->whatsThis() == deviceId)
            entry = entries.item(row);
    }
    QVERIFY2(entry, qPrintable(deviceId));
    entries.scrollToItem(entry);
    QTest::mouseClick(entries.viewport(), Qt::LeftButton, {}, entries.visualItemRect(entry).center());
}

}  // namespace

// The window as devices come and go: the device list's hot-plug handling, the no-device box and
// the exit request of a shown page, on one webcam that the tests unplug and plug again.
class TestMainWindowHotplug : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { prepareWindowTests(m_settings); }

    // Every case starts with the webcam alone on the bench and listed, also after a case failed.
    void init()
    {
        QVERIFY(UtilityToolSdkManager::instance()->initSdk());  // the lists follow hot-plug while it runs
        for (const auto& [model, serial] : kBurstDevices) {
            if (m_bench.bench().device(serial))
                m_bench.unplug(serial);
        }
        if (!m_bench.bench().device(kWebcam))
            m_bench.plug("KM89", kWebcam);
        QTRY_COMPARE_WITH_TIMEOUT(AppBench::deviceMap().size(), 1, kLongWaitMs);
    }

    // The last device leaves: 2500 ms after its events the window is dimmed and, 1200 ms later,
    // asks for a device. The device comes back while the box is open: the box closes, the
    // program goes on with the device's pages, and a later Close in the box still ends it.
    void theLastDeviceLeavingAsksForOneUntilItComesBack()
    {
        ManualProgramTime timers;
        MainWindow window;
        window.show();
        timers.advance(2000);
        QVERIFY(!dimmed(window));
        const QString webcamId = deviceList(window)->currentDeviceId();

        AppBench::HotplugProbe probe;
        m_bench.unplug(kWebcam);
        QVERIFY(probe.waitForEvents(kEventsPerDevice));
        timers.advance(2499);
        QCOMPARE(deviceList(window)->currentDeviceId(), webcamId);
        QVERIFY(!dimmed(window));
        timers.advance(1);
        QVERIFY(deviceList(window)->currentDeviceId().isEmpty());
        QCOMPARE(strip(window)->count(), 0);
        QCOMPARE(stackedPages(window)->count(), 1);
        QVERIFY(dimmed(window));

        QString message;
        bool closedByTheArrival = false;
        whenNextModalRuns<DlgNoDeviceMessageBox>([&](DlgNoDeviceMessageBox& box) {
            message = messageOf(box);
            m_bench.plug("KM89", kWebcam);
            if (probe.waitForEvents(2 * kEventsPerDevice))
                timers.advance(2500);
            closedByTheArrival = box.isHidden();
            if (!closedByTheArrival)
                box.reject();
        });
        timers.advance(1199);
        QVERIFY(message.isEmpty());
        timers.advance(1);
        QCOMPARE(message, kDetectOrClose);
        QVERIFY(closedByTheArrival);
        QVERIFY(!window.findChild<DlgNoDeviceMessageBox*>());
        QCOMPARE(shownTaskbar(window), QStringLiteral("WidgetKM89Taskbar"));
        QCOMPARE(stackedPages(window)->count(), 2);
        QCOMPARE(deviceList(window)->currentDeviceId(), webcamId);
        timers.advance(2000);
        QVERIFY(window.isVisible());
        QVERIFY(!dimmed(window));

        m_bench.unplug(kWebcam);
        QVERIFY(probe.waitForEvents(3 * kEventsPerDevice));
        whenModalOpens<DlgNoDeviceMessageBox>(kDetectOrClose, QStringLiteral("btnCloseApp"));
        timers.advance(2500 + 1200 + 99);
        QVERIFY(window.isVisible());
        timers.advance(1);
        QVERIFY(!window.isVisible());
    }

    // Unplugged and plugged in again within 2500 ms: only the arrival is handled, 2500 ms after
    // it, and the device is the one shown, so only the strip is rebuilt; the pages stay.
    void aRemovalThenAnArrivalWithinTheDebounceKeepsThePages()
    {
        ManualProgramTime timers;
        MainWindow window;
        window.show();
        ModalSweeper boxes;
        timers.advance(2000);
        WidgetDeviceList& list = *deviceList(window);
        const QString webcamId = list.currentDeviceId();
        const QPointer<QWidget> infoPage = list.currentPage();
        const QPointer<QWidget> settingsPage = stackedPages(window)->widget(1);
        QSignalSpy gone(&list, &WidgetDeviceList::onTorvDeviceInsertorRemove);
        QSignalSpy stripRebuilt(strip(window)->model(), &QAbstractItemModel::rowsInserted);

        AppBench::HotplugProbe probe;
        m_bench.unplug(kWebcam);
        QVERIFY(probe.waitForEvents(kEventsPerDevice));
        timers.advance(2499);
        m_bench.plug("KM89", kWebcam);
        QVERIFY(probe.waitForEvents(2 * kEventsPerDevice));
        timers.advance(2499);
        QCOMPARE(stripRebuilt.count(), 0);
        timers.advance(1);
        QCOMPARE(stripRebuilt.count(), 1);
        QCOMPARE(gone.count(), 0);
        QCOMPARE(list.currentDeviceId(), webcamId);
        QVERIFY(infoPage && list.currentPage() == infoPage);
        QVERIFY(settingsPage && stackedPages(window)->widget(1) == settingsPage);
        timers.advance(1200);
        QVERIFY(!dimmed(window));
        QCOMPARE(timers.pending(&window), 0);  // no no-device request
        QCOMPARE(boxes.shown, QStringList());
    }

    // A burst of hot-plug events is handled once, 2500 ms after its last event, whatever kind that
    // was. The shown VX48G2 that left is replaced by the first listed device, or by the no-device
    // state, though a device arrived after it; a burst that leaves it listed changes nothing.
    void aBurstReplacesTheShownDeviceOnlyWhenItLeft_data()
    {
        QTest::addColumn<QStringList>("steps");  // "+serial" plugs the device, "-serial" unplugs it
        QTest::addColumn<QString>("taskbar");    // of the device shown after the burst; empty: none
        QTest::addColumn<bool>("kept");          // the VX48G2 stays shown with its pages
        QTest::newRow("it leaves, another arrives")
            << QStringList{"-VX48G200E1", "+KM8700E1"} << "WidgetVX48ProTaskbar" << false;
        QTest::newRow("it leaves, an unlisted device arrives")
            << QStringList{"-VX48G200E1", "+V92OUT1"} << "WidgetVX48ProTaskbar" << false;
        QTest::newRow("every device leaves, an unlisted one arrives")
            << QStringList{"-VX48G200E1", "-VX48P00E1", "-KM8900A1", "+V92OUT1"} << "" << false;
        QTest::newRow("it leaves, then another")
            << QStringList{"-VX48G200E1", "-VX48P00E1"} << "WidgetKM89Taskbar" << false;
        QTest::newRow("another leaves, then it") << QStringList{"-VX48P00E1", "-VX48G200E1"} << "WidgetKM89Taskbar"
                                                 << false;
        QTest::newRow("another leaves, another arrives")
            << QStringList{"-VX48P00E1", "+KM8700E1"} << "WidgetVX48G2Taskbar" << true;
        QTest::newRow("it leaves and comes back, another arrives")
            << QStringList{"-VX48G200E1", "+VX48G200E1", "+KM8700E1"} << "WidgetVX48G2Taskbar" << true;
    }

    void aBurstReplacesTheShownDeviceOnlyWhenItLeft()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, taskbar);
        QFETCH(bool, kept);
        plug("VX48G200E1");
        plug("VX48P00E1");
        QTRY_COMPARE_WITH_TIMEOUT(AppBench::deviceMap().size(), 3, kLongWaitMs);
        const QString vx48g2 = AppBench::deviceMap().key(TORV_DEVICE_VX48G2);
        ManualProgramTime timers;
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ModalSweeper boxes;
        clickEntry(window, vx48g2);
        timers.advance(300 + 2000);
        WidgetDeviceList& list = *deviceList(window);
        QCOMPARE(list.currentDeviceId(), vx48g2);
        QCOMPARE(shownTaskbar(window), QStringLiteral("WidgetVX48G2Taskbar"));
        const QPointer<QWidget> infoPage = list.currentPage();
        const QPointer<QWidget> settingsPage = stackedPages(window)->widget(2);
        QSignalSpy gone(&list, &WidgetDeviceList::onTorvDeviceInsertorRemove);

        // Each event comes within the debounce of the one before.
        for (const QString& step : steps) {
            AppBench::HotplugProbe probe;
            const QByteArray serial = step.mid(1).toLatin1();
            if (step.startsWith(QLatin1Char('+')))
                plug(serial.constData());
            else
                m_bench.unplug(serial.constData());
            QVERIFY(probe.waitForEvents(kEventsPerDevice));
            timers.advance(AppBench::kHotplugDebounceMs - 1);
        }
        QCOMPARE(list.currentDeviceId(), vx48g2);
        timers.advance(1);

        QCOMPARE(gone.count(), kept ? 0 : 1);
        QCOMPARE(bool(settingsPage), kept);
        // No device: the window is dimmed as after the last one left, its tab bar under the mask.
        if (taskbar.isEmpty()) {
            QVERIFY(list.currentDeviceId().isEmpty());
            QCOMPARE(strip(window)->count(), 0);
            QCOMPARE(stackedPages(window)->count(), 1);
            QVERIFY(dimmed(window));
            return;
        }
        QCOMPARE(shownTaskbar(window), taskbar);
        QCOMPARE(bool(infoPage) && list.currentPage() == infoPage, kept);
        const DeviceRecognition::DeviceMap devices = AppBench::deviceMap();
        QCOMPARE(list.currentDeviceId(), kept ? vx48g2 : devices.firstKey());
        QCOMPARE(strip(window)->count(), devices.size());
        QCOMPARE(strip(window)->currentItem()->whatsThis(), list.currentDeviceId());
        timers.advance(2000);
        QVERIFY(!dimmed(window));
        QCOMPARE(boxes.shown, QStringList());
    }

    // Only a VX92 output without the first one (b11a) is connected, so no device is listed; the
    // box names the VX92's first connector when the third output (b11c) is among them.
    void theBoxAsksForTheVX92sFirstConnector_data()
    {
        QTest::addColumn<QList<int>>("outputs");
        QTest::addColumn<QString>("message");
        const QString vx92 = QStringLiteral("Please connect the VX92 USB-C1 to the computer and re-detect.");
        QTest::newRow("b11c") << QList<int>{0xb11c} << vx92;
        QTest::newRow("b11c and b11d") << QList<int>{0xb11c, 0xb11d} << vx92;
        QTest::newRow("b11b") << QList<int>{0xb11b} << kDetectOrClose;
        QTest::newRow("b11d") << QList<int>{0xb11d} << kDetectOrClose;
    }

    void theBoxAsksForTheVX92sFirstConnector()
    {
        QFETCH(QList<int>, outputs);
        QFETCH(QString, message);
        m_bench.unplug(kWebcam);
        plugVX92("V92OUT1", outputs);
        const QString listed = QStringLiteral("vid_d7e3&pid_%1").arg(outputs.first(), 4, 16, QLatin1Char('0'));
        QTRY_VERIFY_WITH_TIMEOUT(UtilityToolSdkManager::instance()->hasDevice(listed) && AppBench::deviceMap().isEmpty(),
            kLongWaitMs);

        ManualProgramTime timers;
        MainWindow window;
        window.show();
        bool asked = false;
        whenModalOpens<DlgNoDeviceMessageBox>(message, QStringLiteral("btnDeviceDetect"),
                                              [&](DlgNoDeviceMessageBox&) { asked = true; });
        timers.advance(1200);
        QVERIFY(asked);
    }

    // The device list relays the exit request of the page it shows (here a VX48G2's, picked in
    // the strip after the webcam's pages were built): the program ends as by its Close button.
    void anExitRequestOfTheShownPageEndsTheProgram()
    {
        ManualProgramTime timers;
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(shownTaskbar(window), QStringLiteral("WidgetKM89Taskbar"));
        ModalSweeper boxes;
        const DeviceRecognition::DeviceMap before = AppBench::deviceMap();
        AppBench::HotplugProbe probe;
        m_bench.plug("VX48G2", "VX48G200E1");
        QVERIFY(probe.waitForEvents(kEventsPerDevice));
        timers.advance(2500);
        clickEntry(window, AppBench::newId(before));
        timers.advance(300);
        auto* page = qobject_cast<DevicePage*>(deviceList(window)->currentPage());
        QVERIFY(page);
        QCOMPARE(QString::fromLatin1(page->metaObject()->className()), QStringLiteral("WidgetVX48G2DevInfo"));
        QCOMPARE(shownTaskbar(window), QStringLiteral("WidgetVX48G2Taskbar"));

        emit page->notifyExitApp();
        QVERIFY(!window.isVisible());
        QCOMPARE(stackedPages(window)->count(), 1);
        QVERIFY(!UtilityToolSdkManager::instance()->getCurrentController());
        QCOMPARE(boxes.shown, QStringList());
    }

private:
    // One of the burst cases' devices.
    void plug(const char* serial)
    {
        for (const auto& [model, known] : kBurstDevices) {
            if (qstrcmp(known, serial) != 0)
                continue;
            if (qstrcmp(model, "VX92") == 0)
                plugVX92(serial, {0xb11c});
            else
                m_bench.plug(model, serial);
            return;
        }
        QFAIL(serial);
    }

    void plugVX92(const char* serial, const QList<int>& outputs)
    {
        Sim::DeviceDescription unit;
        unit.model = *Sim::ModelCatalog::findByName("VX92");
        unit.serial = serial;
        for (int output : outputs)
            unit.usbProductIds.push_back(std::uint16_t(output));
        QVERIFY(m_bench.bench().plug(unit).ok());
    }

    SettingsFolder m_settings;
    AppBench m_bench{{"KM89", kWebcam}};
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestMainWindowHotplug)
#include "test_main_window_hotplug.moc"
