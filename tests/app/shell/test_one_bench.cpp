// The program and the SDK in one process meet one bench: the devices plugged at run time, the
// host facts of the bench file, and one call log that keeps both sides' calls in order with
// the thread that made each.
#include "AppBench.h"
#include "ManualProgramTime.h"

#include "platform/ProcessLauncher.h"
#include "platform/RunningApps.h"
#include "services/UtilityToolSdkManager.h"
#include "shell/WidgetDeviceList.h"

#include "sim/Bench.h"
#include "sim/BenchHost.h"
#include "sim/BenchVideoPath.h"

#include "kytsdk/KytCore.h"
#include "kytsdk/KytDeviceController.h"

#include <QJsonArray>
#include <QListWidget>
#include <QtTest>

#include <thread>

namespace {

using KYTSDK::Device::Controller::KytDeviceController;

// Used to plug the webcam, to look it up on the bench and to match the serial in the log records,
// so the three always agree.
const char* const kWebcamSerial = "KM8900Z1";
const char* const kSetup = "/opt/maker/setup";

// The launch in the test uses the same kSetup path as the process entry here, which gives that
// program exit code 0.
QJsonObject hostSection()
{
    return {{"runningApps", QJsonArray{"Capvault 4"}},
            {"processes", QJsonObject{{kSetup, QJsonObject{{"exitCode", 0}}}}}};
}

// Reads the brightness through the SDK's public controller, on a thread of its own.
std::thread::id readBrightnessOnAWorker(const std::string& path)
{
    std::thread::id worker;
    // Joining before the return keeps the captured references valid and puts all calls of this
    // read in the log before the caller goes on. A later thread may get the same id again, so the
    // test never requires the two workers to differ.
    std::thread([&] {
        worker = std::this_thread::get_id();
        KytDeviceController controller(path.c_str());
        // The id is stored before this point, so the caller gets a valid one even when the open
        // fails.
        if (controller.open() != 0)
            return;
        int brightness = -1;
        controller.getValue(KYTSDK::Device::Controller::KYT_DEVICE_SETTING_BRIGHTNESS, brightness);
        controller.close();
    }).join();
    return worker;
}

// Each row of the strip carries its device id in the what's-this text, so the match does not
// depend on the visible label.
bool listShows(const WidgetDeviceList& list, const QString& deviceId)
{
    const auto* strip = list.findChild<QListWidget*>("listWidgetDeviceList");
    for (int row = 0; row < strip->count(); ++row) {
        if (strip->item(row)->whatsThis() == deviceId)
            return true;
    }
    return false;
}

} // namespace

class TestOneBench : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(UtilityToolSdkManager::instance()->initSdk()); }
    void cleanupTestCase() { KYTSDK::KytCore::uninit(); }

    void aDevicePluggedAtRunTimeAndTheHostAnswerFromOneBenchWithOneCallLog()
    {
        // Declared before the list so that it is destroyed after it.
        ManualProgramTime timers;
        WidgetDeviceList list;
        // Taken before the plug, so that the webcam's id can be told from that of the VX48 already
        // there.
        const DeviceRecognition::DeviceMap before = AppBench::deviceMap();
        AppBench::HotplugProbe probe;
        m_bench.plug("KM89", kWebcamSerial);
        QVERIFY(probe.waitForEvents(2));
        // Program time stands still until it is advanced, so the list takes up the webcam only
        // after this step.
        timers.advance(AppBench::kHotplugDebounceMs);
        QVERIFY(listShows(list, AppBench::newId(before)));

        // The program's seam answers from the bench file the SDK read, and follows its changes.
        QVERIFY(RunningApps::current().isRunning("Capvault 4"));
        // The new list replaces the old one whole, which is why Capvault 4 is gone afterwards.
        m_bench.bench().host().setRunningApps({"Flowdesk"});
        QVERIFY(!RunningApps::current().isRunning("Capvault 4"));
        QVERIFY(RunningApps::current().isRunning("Flowdesk"));

        const auto webcam = m_bench.bench().device(kWebcamSerial);
        QVERIFY(webcam);
        const std::string path = Sim::BenchVideoPath::of(*webcam).front();
        Sim::CallLog& log = m_bench.bench().callLog();
        // Drops what plugging and listing logged, so that record 0 belongs to the first read.
        log.clear();
        const std::thread::id firstWorker = readBrightnessOnAWorker(path);
        const std::size_t sdkCalls = log.records().size();
        QVERIFY(sdkCalls > 0);
        QVERIFY(ProcessLauncher::current().startDetached({kSetup, {"/S"}, {}}));
        const std::thread::id secondWorker = readBrightnessOnAWorker(path);

        const std::vector<Sim::CallRecord> records = log.records();
        // Both reads must log equally many calls. With 4 calls per read there are 9 records: 0 to
        // 3 from the first worker, 4 the launch, 5 to 8 from the second.
        QCOMPARE(records.size(), 2 * sdkCalls + 1);
        for (std::size_t index = 0; index < records.size(); ++index) {
            const Sim::CallRecord& record = records[index];
            if (index == sdkCalls) {
                QCOMPARE(record.callKind, std::string(Sim::BenchHost::kStartCall));
                QCOMPARE(record.thread, std::this_thread::get_id());
            } else {
                QCOMPARE(record.serial, std::string(kWebcamSerial));
                QCOMPARE(record.thread, index < sdkCalls ? firstWorker : secondWorker);
            }
        }
    }

private:
    // Built with the test object, so the VX48 and the host facts are in place before initTestCase
    // starts the SDK.
    AppBench m_bench{{{"VX48", "VX4800A1"}}, AppBench::Time::Real, hostSection()};
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestOneBench)
#include "test_one_bench.moc"
