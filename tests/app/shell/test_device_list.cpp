#include "AppBench.h"
#include "LongWait.h"
#include "ManualProgramTime.h"
#include "SettingsFolder.h"

#include "online/DlgNetworkMessageBox.h"
#include "services/UtilityToolSdkManager.h"
#include "shell/WidgetDeviceList.h"
#include "shell/WidgetDeviceListCell.h"

#include "kytsdk/KytCore.h"

#include <QLabel>

#include <algorithm>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A webcam shows a video source and an audio source: two events each way.
constexpr int kEventsPerCamera = 2;
// A pick shows the waiting box this long before the picked device's page.
constexpr int kPickDelayMs = 300;

QStringList entryTexts(const WidgetDeviceList& list)
{
    const auto* strip = list.findChild<QListWidget*>("listWidgetDeviceList");
    QStringList texts;
    for (int row = 0; row < strip->count(); ++row) {
        const QWidget* cell = strip->itemWidget(strip->item(row));
        texts << (cell ? cell->findChild<QLabel*>("lblDeviceType")->text() : strip->item(row)->text());
    }
    texts.sort();
    return texts;
}

int rowOf(const WidgetDeviceList& list, const QString& deviceId)
{
    const auto* strip = list.findChild<QListWidget*>("listWidgetDeviceList");
    for (int row = 0; row < strip->count(); ++row) {
        if (strip->item(row)->whatsThis() == deviceId)
            return row;
    }
    return -1;
}

QString shownPageClass(const WidgetDeviceList& list)
{
    const QWidget* page = list.currentPage();
    return page ? QString::fromLatin1(page->metaObject()->className()) : QString();
}

// The waiting box a pick shows: the list's child, in its waiting mode, without a button.
bool waitingBoxShown(const WidgetDeviceList& list)
{
    const auto boxes = list.findChildren<DlgNetworkMessageBox*>();
    return std::any_of(boxes.cbegin(), boxes.cend(), [](const DlgNetworkMessageBox* box) {
        const auto buttons = box->findChildren<QPushButton*>();
        const bool noButton = std::none_of(buttons.cbegin(), buttons.cend(), [](QPushButton* b) { return b->isVisibleTo(b->window()); });
        return box->isVisible() && !box->isModal() && noButton;
    });
}

} // namespace

class TestDeviceList : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(UtilityToolSdkManager::instance()->initSdk()); }
    void cleanupTestCase() { KYTSDK::KytCore::uninit(); }

    void entriesNumberEachModelApart()
    {
        WidgetDeviceList list;
        QCOMPARE(entryTexts(list), QStringList({"\n VX48\n Brightrun Zenith", "\n VX48_1\n Brightrun Zenith",
                                                "\n VX62\n Brightrun Pocket", "\n VX83\n Halvard", "VX83"}));
        const DeviceRecognition::DeviceMap devices = AppBench::deviceMap();
        QCOMPARE(list.currentDeviceId(), devices.firstKey());
        const auto* strip = list.findChild<QListWidget*>("listWidgetDeviceList");
        QCOMPARE(strip->currentRow(), rowOf(list, devices.firstKey()));
        QVERIFY(!list.findChild<QPushButton*>("btnPosNext")->isHidden());
        // Of the cells only the shown device's is current: here none is.
        for (const auto* cell : list.findChildren<WidgetDeviceListCell*>())
            QVERIFY(!cell->findChild<QPushButton*>("btnEditDeviceName")->isEnabled());
    }

    // Each further VX85 numbers its cell's model text by the VX85 cells before it.
    void furtherVX85CellsAreNumbered()
    {
        const char* const serials[] = {"VX8500E1", "VX8500E2", "VX8500E3"};
        const qsizetype before = AppBench::deviceMap().size();
        for (const char* serial : serials)
            m_bench.plug("VX85", serial);
        QTRY_COMPARE_WITH_TIMEOUT(AppBench::deviceMap().size(), before + 3, kLongWaitMs);
        {
            WidgetDeviceList list;
            const QStringList texts = entryTexts(list);
            QCOMPARE(texts.filter(QRegularExpression("^VX85")), QStringList({"VX85", "VX85_1", "VX85_2"}));
            QVERIFY(texts.contains("VX83"));  // the VX83V2's cell counts apart
        }
        for (const char* serial : serials)
            m_bench.unplug(serial);
        QTRY_COMPARE_WITH_TIMEOUT(AppBench::deviceMap().size(), before, kLongWaitMs);
    }

    // Plug a device, pick it, unplug it: the strip and the shown page follow, each change only
    // once the events have stopped for the debounce time.
    void followsHotplugAfterTheDebounce()
    {
        ManualProgramTime timers;
        WidgetDeviceList list;
        QSignalSpy gone(&list, &WidgetDeviceList::onTorvDeviceInsertorRemove);
        QSignalSpy picked(&list, &WidgetDeviceList::onTorvDeviceChanged);
        const DeviceRecognition::DeviceMap before = AppBench::deviceMap();
        const QString firstId = before.keys().value(0);

        AppBench::HotplugProbe probe;
        m_bench.plug("KM89", "KM8900Z1");
        QVERIFY(probe.waitForEvents(kEventsPerCamera));
        QCOMPARE(timers.pending(&list), 1);
        const QString km89 = AppBench::newId(before);
        timers.advance(AppBench::kHotplugDebounceMs - 1);
        QCOMPARE(rowOf(list, km89), -1);
        timers.advance(1);
        QVERIFY(rowOf(list, km89) >= 0);
        QCOMPARE(list.currentDeviceId(), firstId);
        QCOMPARE(gone.count(), 0);

        const auto* strip = list.findChild<QListWidget*>("listWidgetDeviceList");
        list.onListViewSelected(strip->model()->index(rowOf(list, km89), 0));
        QVERIFY(waitingBoxShown(list));
        timers.advance(kPickDelayMs - 1);
        QVERIFY(waitingBoxShown(list));
        timers.advance(1);
        QVERIFY(!waitingBoxShown(list));
        QCOMPARE(picked.count(), 1);
        QCOMPARE(picked.value(0).value(1).toString(), km89);
        QCOMPARE(shownPageClass(list), QStringLiteral("WidgetKM89DevInfo"));
        const QPointer<QWidget> km89Page = list.currentPage();

        m_bench.unplug("KM8900Z1");
        QVERIFY(probe.waitForEvents(2 * kEventsPerCamera));
        QCOMPARE(timers.pending(&list), 1);
        timers.advance(AppBench::kHotplugDebounceMs);
        QCOMPARE(gone.count(), 1);
        QCOMPARE(list.currentDeviceId(), firstId);
        QCOMPARE(rowOf(list, km89), -1);
        QVERIFY(km89Page.isNull());

        // A pick of a row that went meanwhile shows nothing, and the waiting box still closes.
        list.onListViewSelected(strip->model()->index(strip->count(), 0));
        QVERIFY(waitingBoxShown(list));
        timers.advance(kPickDelayMs);
        QVERIFY(!waitingBoxShown(list));
        QCOMPARE(picked.count(), 1);
    }

    void busyWindowsDropEventsAndTheFirstEndClearsThem_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<int>("lengthMs");
        QTest::newRow("usb speed") << "onChangedUsbSpeed" << 6500;
        QTest::newRow("multi-channel") << "onMultiChannelChanged" << 12000;
        QTest::newRow("debug state") << "updateDebugState" << 12000;
    }

    void busyWindowsDropEventsAndTheFirstEndClearsThem()
    {
        QFETCH(QString, opener);
        QFETCH(int, lengthMs);
        ManualProgramTime timers;
        WidgetDeviceList list;
        openWindow(list, opener);
        list.onDeviceInsert();
        QCOMPARE(timers.pending(&list), 1);  // only the window's end
        timers.advance(lengthMs - 1);
        list.onDeviceRemove();
        QCOMPARE(timers.pending(&list), 1);
        timers.advance(1);
        QCOMPARE(timers.pending(&list), 0);  // dropped events are not rescanned
        list.onDeviceInsert();
        QCOMPARE(timers.pending(&list), 1);  // the debounce
    }

    void aShortWindowInsideALongOneEndsTheBusyState()
    {
        ManualProgramTime timers;
        WidgetDeviceList list;
        list.onMultiChannelChanged();
        timers.advance(1000);
        list.onChangedUsbSpeed();
        timers.advance(6500);
        list.onDeviceInsert();
        QCOMPARE(timers.pending(&list), 2);  // the long window's end and the debounce
    }

    // A window that ends while a handling is pending leaves what it dropped to that handling:
    // the strip is rebuilt once, when the debounce ends, and shows the devices of both events.
    void aWindowEndingBeforeAPendingHandlingLeavesItToThatHandling()
    {
        ManualProgramTime timers;
        WidgetDeviceList list;
        const auto* strip = list.findChild<QListWidget*>("listWidgetDeviceList");
        const int entries = strip->count();
        const qsizetype devices = AppBench::deviceMap().size();
        QSignalSpy rebuilt(strip->model(), &QAbstractItemModel::modelReset);
        list.onChangedUsbSpeed();  // its end, at 6500, clears the busy state
        timers.advance(1000);
        list.onChangedUsbSpeed();  // its end comes at 7500
        timers.advance(5500);
        AppBench::HotplugProbe probe;
        m_bench.plug("KM89", "KM8900Y1");
        QVERIFY(probe.waitForEvents(kEventsPerCamera));  // handled at 9000
        timers.advance(500);
        list.onMultiChannelChanged();  // busy again, until the end at 7500
        m_bench.plug("KM89", "KM8900Y2");
        QVERIFY(probe.waitForEvents(2 * kEventsPerCamera));  // dropped
        timers.advance(500);
        QCOMPARE(rebuilt.count(), 0);
        timers.advance(1499);
        QCOMPARE(rebuilt.count(), 0);
        timers.advance(1);
        QCOMPARE(rebuilt.count(), 1);
        QCOMPARE(strip->count(), entries + 2);
        timers.advance(12000);  // past the multi-channel window's end
        QCOMPARE(rebuilt.count(), 1);

        m_bench.unplug("KM8900Y1");
        m_bench.unplug("KM8900Y2");
        QTRY_COMPARE_WITH_TIMEOUT(AppBench::deviceMap().size(), devices, kLongWaitMs);
    }

private:
    static void openWindow(WidgetDeviceList& list, const QString& opener)
    {
        if (opener == "updateDebugState")
            list.updateDebugState();
        else
            QVERIFY(QMetaObject::invokeMethod(&list, opener.toLatin1().constData()));
    }

    SettingsFolder m_settings;
    AppBench m_bench{{"VX48", "VX4800A1"}, {"VX48", "VX4800A2"}, {"VX62", "VX6200B1"}, {"VX83", "VX8300C1"},
                     {"VX83V2", "VX83V200D1"}};
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestDeviceList)
#include "test_device_list.moc"
