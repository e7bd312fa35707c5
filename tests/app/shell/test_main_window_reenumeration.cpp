#include "AppBench.h"
#include "ManualProgramTime.h"
#include "SettingsFolder.h"
#include "ShellTestSupport.h"

#include "pages/common/StatePolling.h"
#include "services/Region.h"
#include "services/TorvModelTable.h"
#include "services/UtilityToolSdkManager.h"
#include "shell/MainWindow.h"
#include "shell/ModelPageStack.h"
#include "shell/WidgetDeviceList.h"
#include "widgets/DlgTipMessageBox.h"

#include "sim/Bench.h"
#include "sim/CallRecord.h"

#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>

namespace {

constexpr int kRecordingWaitMs = 13000;
// Each box leaves and comes back with its video and its audio source.
constexpr int kEventsPerBox = 2;

WidgetDeviceList* deviceList(const MainWindow& window)
{
    return window.findChild<WidgetDeviceList*>();
}

QString selectedId(const MainWindow& window)
{
    const QListWidgetItem* item = window.findChild<QListWidget*>("listWidgetDeviceList")->currentItem();
    return item ? item->whatsThis() : QString();
}

// The box is the list's current device, selected in the strip, with its information page.
bool listShows(const MainWindow& window, const QString& id, const QWidget* page)
{
    const WidgetDeviceList& list = *deviceList(window);
    return list.currentDeviceId() == id && selectedId(window) == id && list.currentPage() == page;
}

// The information page's reads of the box's input state since the index (the calls of a
// state read on a box), made off the GUI thread by its worker, that ended with the status.
int workerStateReadsSince(Sim::Bench& bench, const char* serial, std::size_t since, Sim::CallStatus status)
{
    const std::vector<Sim::CallRecord> records = bench.callLog().records();
    int reads = 0;
    for (std::size_t index = since; index < records.size(); ++index) {
        const Sim::CallRecord& record = records[index];
        const bool stateRead = record.callKind == "chip.AT_GPIO_Get_Param"
                               || record.callKind == "chip.AT_HdmiRX_Get_VideoStable";
        reads += record.serial == serial && stateRead && record.status == status
                 && record.thread != std::this_thread::get_id();
    }
    return reads;
}

}  // namespace

// A troubleshooting switch on the shown box's settings page takes the box off the bus and
// brings it back: the device list ignores both while its window lasts, so the box stays
// listed, selected and shown, and the information page polls the box again once the switch
// is over.
class TestMainWindowReenumeration : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setRegionNameOverride(QStringLiteral("us"));
        keepNetworkOnLoopback();
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
        m_settings.writeFile("FirstExecuteProgram=false\nEndofServiceNotice=false\n");
    }

    void theListIgnoresTheBoxsReenumerationAndTheInformationPageResumes()
    {
        ManualProgramTime timers;
        MainWindow window;
        timers.advance(2000);  // the mask goes
        WidgetDeviceList& list = *deviceList(window);
        const QString id = list.currentDeviceId();
        const TORV_DEVICE_TYPE model = AppBench::deviceMap().value(id);
        const char* serial = model == TORV_DEVICE_VX48G2 ? "RW48A1" : "RW85A1";
        QCOMPARE(selectedId(window), id);
        const QPointer<QWidget> informationPage = list.currentPage();
        QVERIFY(informationPage);
        auto* pages = window.findChild<QStackedWidget*>("stackedPages");
        QWidget* settings = pages->widget(findModelPageStack(model)->settingsPosition());
        AppBench::HotplugProbe probe;

        struct Switch {
            const char* button;
            const char* name;
        };
        int events = 0;
        for (const Switch& step : {Switch{"btnStart", "start"}, Switch{"btnStop", "stop"}}) {
            if (step.button == QLatin1String("btnStart"))
                whenModalOpens<DlgTipMessageBox>(QStringLiteral("Please close all apps, then start recording, and "
                                                                "reopen the apps to reproduce the issue."),
                                                 QStringLiteral("btnOk"));
            const std::size_t switched = m_bench.bench().callLog().records().size();
            settings->findChild<QPushButton*>(step.button)->click();
            QVERIFY2(!m_bench.bench().device(serial), step.name);
            events += kEventsPerBox;
            QVERIFY2(probe.waitForEvents(events), step.name);
            // Past the debounce of a handled removal, while the box is away.
            timers.advance(AppBench::kHotplugDebounceMs);
            QVERIFY2(listShows(window, id, informationPage), step.name);

            QVERIFY2(m_bench.advanceClock(int(Sim::Bench::kReenumerationTime.count())), step.name);
            QVERIFY2(m_bench.bench().device(serial), step.name);
            events += kEventsPerBox;
            QVERIFY2(probe.waitForEvents(events), step.name);
            timers.advance(AppBench::kHotplugDebounceMs);
            QVERIFY2(listShows(window, id, informationPage), step.name);

            const std::size_t before = m_bench.bench().callLog().records().size();
            timers.advance(kRecordingWaitMs - 2 * AppBench::kHotplugDebounceMs);
            QVERIFY2(AppBench::advanceUntil(timers, StatePolling::kStatePeriodMs, [&] {
                return workerStateReadsSince(m_bench.bench(), serial, before, Sim::CallStatus::Ok) > 0;
            }), step.name);
            // No poll while the box was away or through the controller of before the switch;
            // the mixer's confirmation runs are not the polling and may meet the box gone.
            QCOMPARE(workerStateReadsSince(m_bench.bench(), serial, switched, Sim::CallStatus::DeviceGone), 0);
            QVERIFY2(listShows(window, id, informationPage), step.name);
        }
    }

private:
    SettingsFolder m_settings;
    QTemporaryDir m_data;
    AppBench m_bench{{{"VX48G2", "RW48A1"}, {"VX85", "RW85A1"}}, AppBench::Time::Virtual};
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestMainWindowReenumeration)
#include "test_main_window_reenumeration.moc"
