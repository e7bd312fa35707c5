/*
 * Runs MainWindow against a bench of two devices, from start-up and page building through language
 * switches and hot-plug to shutdown. The tests call the window's slots by name, emit its
 * children's signals and then read the page stack, the bar and the labels. Each test creates a
 * ManualProgramTime before its window, so the program's delays pass only when the test advances
 * them. Bench, settings and SDK are shared between tests: a test that changes the language or
 * unplugs a device restores it, except the last, which empties the bench and first starts the SDK
 * again because the test before it stopped it.
 */
#include "AppBench.h"
#include "LongWait.h"
#include "ManualProgramTime.h"
#include "SettingsFolder.h"
#include "ShellTestSupport.h"

#include "pages/common/DevicePage.h"
#include "services/CommonSettingManager.h"
#include "services/Region.h"
#include "services/UtilityToolSdkManager.h"
#include "shell/DlgNoDeviceMessageBox.h"
#include "shell/MainWindow.h"
#include "shell/ModelTaskbar.h"
#include "shell/WidgetDeviceList.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

namespace {

QStackedWidget* stackedPages(const MainWindow& window)
{
    return window.findChild<QStackedWidget*>("stackedPages");
}

// Finds the bar in use among those under widgetTaskbar, or null if each one is hidden.
ModelTaskbar* taskbar(const MainWindow& window)
{
    for (ModelTaskbar* bar : window.findChild<QWidget*>("widgetTaskbar")->findChildren<ModelTaskbar*>()) {
        // isHidden() rather than !isVisible(): many tests never show the window, and a child of an
        // unshown window is not visible even when it is the bar in use.
        if (!bar->isHidden())
            return bar;
    }
    return nullptr;
}

// The class of a page of the stack.
QString pageAt(const MainWindow& window, int position)
{
    const QWidget* page = stackedPages(window)->widget(position);
    // widget() gives null for a position outside the stack, which becomes an empty name, so a
    // comparison fails instead of crashing.
    return page ? QString::fromLatin1(page->metaObject()->className()) : QString();
}

// Null until the start-up has built the list, which the tests use as the sign that it has or has
// not happened.
WidgetDeviceList* deviceList(const MainWindow& window)
{
    return window.findChild<WidgetDeviceList*>();
}

// The list shows the first device's page, the VX48G2's, led by its first section title.
QString leadTextOf(const QWidget* page)
{
    return page->findChild<QLabel*>("label_8")->text();
}

// The settings page's language row.
QString settingsTextOf(const QWidget* page)
{
    return page->findChild<QLabel*>("label_21")->text();
}

// A settings page reports the language it stored.
void reportLanguageChange(QWidget* page)
{
    // Signals are public functions, so a test can raise one for the page. The page must be a
    // DevicePage, and the new language must already be stored, since the signal carries none.
    emit qobject_cast<DevicePage*>(page)->notifyTranslateUpdate();
}

QString idOfModel(TORV_DEVICE_TYPE model)
{
    // A search by value: it gives the first id with that model, or an empty string when no such
    // device is plugged in.
    return AppBench::deviceMap().key(model);
}

// Queues the window's close from its first paint, ahead of anything the paint queues itself.
class CloseOnFirstPaint : public QObject {
public:
    explicit CloseOnFirstPaint(QWidget& window)
        : m_window(window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The flag keeps later paints from queueing a second close.
        if (event->type() == QEvent::Paint && !m_queued) {
            m_queued = true;
            // Queued, so the window is not closed in the middle of its own paint event. The filter
            // sees the event before the window does, which puts this call first in the queue.
            QMetaObject::invokeMethod(&m_window, &QWidget::close, Qt::QueuedConnection);
        }
        // The event goes on to the window, whose paint must still take place for the test to mean
        // anything.
        return false;
    }

private:
    QWidget& m_window;
    bool m_queued = false;
};

UtilityToolSdkManager::CaptureController* openThroughCache(TORV_DEVICE_TYPE model)
{
    QString key = QStringLiteral("vid_d7e3");
    return UtilityToolSdkManager::instance()->openDevice(key, idOfModel(model), {});
}

UtilityToolSdkManager::CameraController* openCameraThroughCache(TORV_DEVICE_TYPE model)
{
    QString key = QStringLiteral("vid_d7e3");
    return UtilityToolSdkManager::instance()->openKMDevice(key, idOfModel(model), {});
}

} // namespace

// Qt Test runs the slots in the order they are declared, and the last two rely on it: one stops
// the SDK, the other unplugs both devices for good.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { prepareWindowTests(m_settings); }

    // The bench's two devices: whichever id sorts first is shown, with its model's bar and pages.
    void showsTheFirstDeviceWithItsModelsPages()
    {
        struct Shown {
            QString taskbar;
            QStringList pages;  // positions 1 on
            QString infoPage;
        };
        const QMap<int, Shown> byModel{
            {TORV_DEVICE_VX48G2, {"WidgetVX48G2Taskbar", {"WidgetVX48G2Rgb", "WidgetVX48G2Settings"}, "WidgetVX48G2DevInfo"}},
            {TORV_DEVICE_KM89, {"WidgetKM89Taskbar", {"WidgetKM89Settings"}, "WidgetKM89DevInfo"}}};
        ManualProgramTime timers;
        MainWindow window;
        const DeviceRecognition::DeviceMap devices = AppBench::deviceMap();
        // The map is const, so looking up an unexpected model would quietly give empty
        // expectations; this check fails first.
        QVERIFY(byModel.contains(devices.first()));
        const Shown& expected = byModel[devices.first()];
        QCOMPARE(QString(taskbar(window)->metaObject()->className()), expected.taskbar);
        // The device list takes position 0, so the count is 3 for the VX48G2 with its two pages
        // and 2 for the KM89 with its one.
        QCOMPARE(stackedPages(window)->count(), 1 + expected.pages.size());
        QCOMPARE(stackedPages(window)->widget(0), deviceList(window));
        for (int position = 1; position < stackedPages(window)->count(); ++position)
            QCOMPARE(pageAt(window, position), expected.pages[position - 1]);
        // The device map is sorted by id, so its first key is the device the window should choose.
        QCOMPARE(deviceList(window)->currentDeviceId(), devices.firstKey());
        QCOMPARE(QString(deviceList(window)->currentPage()->metaObject()->className()), expected.infoPage);
        QVERIFY(window.findChild<QLabel*>("bgMask")->isHidden());
    }

    // The program's window is on screen, dimmed, before the SDK, the list and the pages.
    void startingAfterTheFirstPaintBuildsThePagesThen()
    {
        ManualProgramTime timers;
        int sdkStarts = 0;
        // Counts the calls and still starts the real SDK. The window may call it after
        // construction, so the counter is declared before the window and outlives it.
        const auto startSdk = [&] {
            ++sdkStarts;
            return UtilityToolSdkManager::instance()->initSdk();
        };
        MainWindow window(nullptr, startSdk, MainWindow::StartMoment::AfterFirstPaint);
        QCOMPARE(sdkStarts, 0);
        QVERIFY(!deviceList(window));
        QVERIFY(!window.findChild<QLabel*>("bgMask")->isHidden());

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The start follows the first paint through the event loop, so it is waited for rather
        // than expected straight after the window is exposed.
        QTRY_VERIFY_WITH_TIMEOUT(deviceList(window), kLongWaitMs);
        QCOMPARE(deviceList(window)->currentDeviceId(), AppBench::deviceMap().firstKey());
        QVERIFY(taskbar(window));
        QVERIFY(window.findChild<QLabel*>("bgMask")->isHidden());
        window.repaint();  // later frames start nothing again
        // Delivers the calls queued for the window, so that a second start queued by the repaint
        // would be counted below.
        QCoreApplication::sendPostedEvents(&window, QEvent::MetaCall);
        QCOMPARE(sdkStarts, 1);
    }

    void aWindowClosedBeforeItsStartNeverStartsTheSdk()
    {
        ManualProgramTime timers;
        int sdkStarts = 0;
        const auto startSdk = [&] {
            ++sdkStarts;
            return false;
        };
        MainWindow window(nullptr, startSdk, MainWindow::StartMoment::AfterFirstPaint);
        // Declared after the window, so it is destroyed first and its reference stays valid.
        CloseOnFirstPaint closer(window);
        window.show();
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), kLongWaitMs);
        // Delivers whatever is still queued for the window. Without this a count of 0 could merely
        // mean that the start had not had its turn yet.
        QCoreApplication::sendPostedEvents(&window, QEvent::MetaCall);
        QCOMPARE(sdkStarts, 0);
        QVERIFY(!deviceList(window));
    }

    void aVX92ViewHasThePerformanceTestBeforeSettings()
    {
        ManualProgramTime timers;
        MainWindow window;
        // Called by name through the meta-object system, which needs no public access and returns
        // false if the signature does not match. The bench has no VX92, so the model is passed
        // with the id of the first device there.
        QVERIFY(QMetaObject::invokeMethod(&window, "torvDeviceChanged", Q_ARG(TORV_DEVICE_TYPE, TORV_DEVICE_VX92),
                                          Q_ARG(QString, AppBench::deviceMap().firstKey())));
        QCOMPARE(QString(taskbar(window)->metaObject()->className()), QStringLiteral("WidgetVX92Taskbar"));
        QCOMPARE(pageAt(window, 1), QStringLiteral("WidgetVX92PerformanceTest"));
        QCOMPARE(pageAt(window, 2), QStringLiteral("WidgetVX92Settings"));
        emit taskbar(window)->taskbarClicked(2);
        QCOMPARE(stackedPages(window)->currentIndex(), 2);
        // A click for position 3 must leave the settings page at 2 showing.
        emit taskbar(window)->taskbarClicked(3);
        QCOMPARE(stackedPages(window)->currentIndex(), 2);
    }

    // Each lighting model shows its lighting page between the information and settings pages,
    // and a language change reaches it.
    void lightingModelsShowTheirLightingPageAtPositionOne_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("pageClass");
        QTest::newRow("VX48G2") << int(TORV_DEVICE_VX48G2) << "WidgetVX48G2Rgb";
        QTest::newRow("VX19") << int(TORV_DEVICE_VX19) << "WidgetVX19Rgb";
        QTest::newRow("VX16DUO1") << int(TORV_DEVICE_VX16DUO1) << "WidgetVX16DUO1Rgb";
        QTest::newRow("VX16DUO2") << int(TORV_DEVICE_VX16DUO2) << "WidgetVX16DUO2Rgb";
        QTest::newRow("VX18") << int(TORV_DEVICE_VX18) << "WidgetVX18Rgb";
    }

    void lightingModelsShowTheirLightingPageAtPositionOne()
    {
        QFETCH(int, model);
        QFETCH(QString, pageClass);
        ManualProgramTime timers;
        MainWindow window;
        QVERIFY(QMetaObject::invokeMethod(&window, "torvDeviceChanged", Q_ARG(TORV_DEVICE_TYPE, TORV_DEVICE_TYPE(model)),
                                          Q_ARG(QString, AppBench::deviceMap().firstKey())));
        QCOMPARE(QString::fromLatin1(stackedPages(window)->widget(1)->metaObject()->className()), pageClass);
        QWidget* settings = stackedPages(window)->widget(2);
        // The VX48G2 page keeps this title in a label of another name than the other four lighting
        // pages do.
        const auto* title = stackedPages(window)->widget(1)->findChild<QLabel*>(
            model == TORV_DEVICE_VX48G2 ? QStringLiteral("lblLdState") : QStringLiteral("label_2"));
        QCOMPARE(title->text(), QStringLiteral("Lighting Control"));
        // Stored before it is reported, because the report only says that something changed. Index
        // 4 is German.
        CommonSettingManager::instance()->setSoftwareLanguage(4);
        reportLanguageChange(settings);
        QCOMPARE(title->text(), QStringLiteral("Beleuchtungssteuerung"));
        // The settings manager is shared, so English is put back for the next row, which expects
        // "Lighting Control" at first.
        CommonSettingManager::instance()->setSoftwareLanguage(0);
        reportLanguageChange(settings);
    }

    // The settings page stores the language and reports it; every open text follows.
    void languageSwitchReappliesTextsOnWindowBarAndList()
    {
        ManualProgramTime timers;
        MainWindow window;
        // The settings page is the last in the stack for either bench device, at position 2 for
        // the VX48G2 and 1 for the KM89, so the test does not depend on which is first.
        QWidget* settings = stackedPages(window)->widget(stackedPages(window)->count() - 1);
        auto* logo = window.findChild<QPushButton*>("btnTorvaneLogo");
        QCOMPARE(logo->toolTip(), QStringLiteral("Torvane Official Website"));

        CommonSettingManager::instance()->setSoftwareLanguage(4);
        reportLanguageChange(settings);
        QCOMPARE(logo->toolTip(), QStringLiteral("Offizielle Torvane-Website"));
        QCOMPARE(taskbar(window)->findChild<QPushButton*>("btnSettings")->text(), QStringLiteral("Einstellungen"));
        const QWidget* listPage = deviceList(window)->currentPage();
        QCOMPARE(leadTextOf(listPage), QStringLiteral("Eingangsinformationen"));
        QCOMPARE(settingsTextOf(settings), QStringLiteral("Sprache"));

        CommonSettingManager::instance()->setSoftwareLanguage(0);
        reportLanguageChange(settings);
        QCOMPARE(logo->toolTip(), QStringLiteral("Torvane Official Website"));
        // Reads the same page object as before the switch: texts are applied again in place,
        // without the list's page being rebuilt.
        QCOMPARE(leadTextOf(listPage), QStringLiteral("Input Information"));
    }

    // A refresh rebuilds the pages; the old ones leave the window before they are deleted (the
    // new pages may run an event loop while they are built, which deletes them early).
    void pagesLeaveBeforeTheyAreDeleted()
    {
        ManualProgramTime timers;
        MainWindow window;
        // A QPointer turns null when the page is destroyed, which shows below that the deletion
        // really took place.
        const QPointer<QWidget> settings = stackedPages(window)->widget(stackedPages(window)->count() - 1);
        bool deletedInTheWindow = false;
        // The page still knows its parent when destroyed is emitted, so a non-null parent here
        // means that it was deleted while still inside the window.
        connect(settings, &QObject::destroyed, this, [&](QObject* page) { deletedInTheWindow = page->parent(); });
        QVERIFY(QMetaObject::invokeMethod(&window, "updateDeviceList"));
        // deleteLater() waits for an event loop, which a test function does not return to by
        // itself; this carries out the pending deletions at once.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(settings.isNull());
        QVERIFY(!deletedInTheWindow);
    }

    void theShownDevicesUnplugRebuildsForTheFirstDeviceLeft()
    {
        ManualProgramTime timers;
        MainWindow window;
        timers.advance(2000);  // the mask goes
        const DeviceRecognition::DeviceMap before = AppBench::deviceMap();
        // Ids decide which device is shown, so the test finds out which one to unplug and expects
        // the other one's bar.
        const bool vx48g2First = before.values().value(0) == TORV_DEVICE_VX48G2;
        // Made before the unplug, so that it sees both events.
        AppBench::HotplugProbe probe;
        m_bench.unplug(vx48g2First ? "VX48G200A1" : "KM8900A1");
        QVERIFY(probe.waitForEvents(2));  // its video and audio sources
        // Two removal events leave one pending timer on the list: the refresh is debounced, and a
        // burst of events leads to a single rebuild.
        QCOMPARE(timers.pending(deviceList(window)), 1);
        timers.advance(AppBench::kHotplugDebounceMs);
        const QString expected = vx48g2First ? "WidgetKM89Taskbar" : "WidgetVX48G2Taskbar";
        QCOMPARE(QString(taskbar(window)->metaObject()->className()), expected);
        QCOMPARE(deviceList(window)->currentDeviceId(), AppBench::deviceMap().firstKey());
        // The same model and serial go back, and the wait below lets the map reach two devices
        // again, since later tests need both.
        m_bench.plug(vx48g2First ? "VX48G2" : "KM89", vx48g2First ? "VX48G200A1" : "KM8900A1");
        QTRY_COMPARE_WITH_TIMEOUT(AppBench::deviceMap().size(), 2, kLongWaitMs);
    }

    void sdkStartFailureShowsAnErrorBox()
    {
        ManualProgramTime timers;
        // With no start moment given, the SDK is started in the constructor, so the failure box is
        // there at once without an event loop.
        MainWindow window(nullptr, [] { return false; });
        auto* box = window.findChild<QMessageBox*>("sdkStartFailureBox");
        QVERIFY(box && box->isVisible());
        QCOMPARE(box->text(),
                 QStringLiteral("The device service could not be started, so no device can be shown. Please restart Ordwell."));
        QVERIFY(!window.findChild<QLabel*>("bgMask")->isHidden());
        QVERIFY(!deviceList(window));
        // Nothing is left to run later, so no request to connect a device can follow the error.
        QCOMPARE(timers.pending(), 0);
    }

    // The cached controllers, the camera's included, are closed before the SDK stops.
    void closingByTheWindowSystemShutsDown()
    {
        ManualProgramTime timers;
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Both devices must be plugged in here, as their ids come from the device map.
        auto* capture = openThroughCache(TORV_DEVICE_VX48G2);
        auto* camera = openCameraThroughCache(TORV_DEVICE_KM89);
        KYTSDK::Device::Controller::KytDeviceStateInfo state{};
        int brightness = 0;
        // Both controllers must answer with 0 while open; only then does a non-zero result after
        // the close show that the close caused it.
        QCOMPARE(capture->getDeviceState(state), 0);
        QCOMPARE(camera->getValue(KYTSDK::Device::Controller::KytDeviceSetting(0), brightness), 0);

        QVERIFY(window.close());
        // Only the device list remains in the stack, and it no longer has a current page.
        QCOMPARE(stackedPages(window)->count(), 1);
        QVERIFY(!deviceList(window)->currentPage());
        QVERIFY(capture->getDeviceState(state) != 0);
        QVERIFY(camera->getValue(KYTSDK::Device::Controller::KytDeviceSetting(0), brightness) != 0);
        QVERIFY(!UtilityToolSdkManager::instance()->getCurrentController());
    }

    // Last: leaves the bench empty. Detect with no device asks again; Close ends the program.
    void withoutDevicesTheBoxAsksUntilClose()
    {
        QVERIFY(UtilityToolSdkManager::instance()->initSdk());  // the lists follow hot-plug while it runs
        m_bench.unplug("VX48G200A1");
        m_bench.unplug("KM8900A1");
        // The window must be built with no device in the map, or it would show pages instead of
        // asking.
        QTRY_VERIFY_WITH_TIMEOUT(AppBench::deviceMap().isEmpty(), kLongWaitMs);
        ManualProgramTime timers;
        MainWindow window;
        window.show();
        QVERIFY(!window.findChild<QLabel*>("bgMask")->isHidden());

        const QString message = QStringLiteral("Please make sure the device is connected, then click [Detect], or "
                                               "choose [Close] to exit the program.");
        int prompts = 0;
        const auto count = [&](DlgNoDeviceMessageBox&) { ++prompts; };
        // The request after 200 ms, the box 1000 ms later.
        whenModalOpens<DlgNoDeviceMessageBox>(message, "btnDeviceDetect", count);
        // One millisecond short of 200 + 1000, so the box must not be there yet; the next
        // millisecond opens it.
        timers.advance(1199);
        QCOMPARE(prompts, 0);
        timers.advance(1);
        QCOMPARE(prompts, 1);
        QVERIFY(window.isVisible());

        // Set up before time advances, because the box opens during the advance and needs its
        // button pressed there. Detect found nothing, so the same 1200 ms pass before the second
        // box.
        whenModalOpens<DlgNoDeviceMessageBox>(message, "btnCloseApp", count);
        timers.advance(1200);
        QCOMPARE(prompts, 2);
        // Close does not act at once: the window stays for 99 ms and is gone at 100.
        timers.advance(99);
        QVERIFY(window.isVisible());
        timers.advance(1);
        QVERIFY(!window.isVisible());
    }

private:
    SettingsFolder m_settings;
    // Each pair is a model and a serial, and unplug() takes the serial. Declared after the
    // settings folder, so the bench is destroyed before it.
    AppBench m_bench{{"VX48G2", "VX48G200A1"}, {"KM89", "KM8900A1"}};
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
