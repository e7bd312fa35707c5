/*
 * Runs the worker that polls a device's state on its own thread, against a scripted SDK that logs
 * each call and can refuse it. Each test gives the worker an opened controller, switches on the
 * queries it wants, runs it once or twice, and compares the results and the exact sequence of
 * calls. The sequences show what is read on every run, what is kept from an earlier one, and how
 * the firmware version picks the calls. Results are read after the thread has ended.
 */
#include "LongWait.h"
#include "ScriptedSdk.h"
#include "services/DeviceStateWorker.h"

#include "kytsdk/KytKYTDeviceController.h"

#include <QtTest>

namespace {

using ScriptedSdk::callsOf;
using ScriptedSdk::world;
using Calls = std::vector<std::string>;
using KYTSDK::Device::Controller::KytKYTDeviceController;

// The scripted SDK knows a device by its path: it is the key for firmware versions and refused
// calls, and the start of each entry in the call log.
const std::string kPath = "\\\\?\\usb#vid_d7e3&pid_b11a&mi_00#v1#{65e8773d}\\global";

KYTSDK::Device::KytVideoSourceDevice record()
{
    KYTSDK::Device::KytVideoSourceDevice device;
    device.path.setString(kPath.c_str());
    return device;
}

// Waiting for the thread to end lets the caller read the results and the call log without a race,
// and lets the same worker be started again.
void runOnce(DeviceStateWorker& worker)
{
    worker.start();
    QVERIFY(worker.wait(kLongWaitMs));
}

}  // namespace

class TestDeviceStateWorker : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test. The log is cleared last, because opening the controller may log calls
    // of its own and the tests compare whole sequences.
    void init()
    {
        ScriptedSdk::reset();
        m_controller = std::make_unique<KytKYTDeviceController>(record());
        QCOMPARE(m_controller->open(), 0);
        world().calls.clear();
    }

    void versionToIntCountsInSixtyFourBits_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<qint64>("number");
        QTest::newRow("four parts") << "1.0.8.0" << qint64(1000800);
        QTest::newRow("three parts") << "1.2.3" << qint64(10203);
        QTest::newRow("two parts") << "1.2" << qint64(0);
        QTest::newRow("five parts") << "1.2.3.4.5" << qint64(0);
        QTest::newRow("empty part") << "1..3" << qint64(10003);
        QTest::newRow("not a number") << "1.x.3.4" << qint64(1000304);
        QTest::newRow("empty") << "" << qint64(0);
        // Beyond 32 bits: 3000 in the first of four parts.
        QTest::newRow("large") << "3000.0.0.1" << qint64(3000000001LL);
    }

    void versionToIntCountsInSixtyFourBits()
    {
        QFETCH(QString, version);
        QFETCH(qint64, number);
        QCOMPARE(DeviceStateWorker::versionToInt(version), number);
    }

    // The values checked are the ones a new worker starts with, since a run without a controller
    // reads nothing.
    void withoutControllerTheRunIsInvalidAndResultsStay()
    {
        DeviceStateWorker worker(nullptr);
        runOnce(worker);
        QVERIFY(!worker.isValid());
        QCOMPARE(worker.getDeviceState().statusCode, 0u);
        QCOMPARE(worker.getHDMIVersion(), KYTSDK::Device::Controller::KYT_HDMI_VERSION_2_0);
        QVERIFY(worker.getAPVersion().isEmpty());
    }

    void plainRunReadsTheStateOnly()
    {
        DeviceStateWorker worker(nullptr);
        worker.setController(m_controller.get());
        runOnce(worker);
        QVERIFY(worker.isValid());
        QCOMPARE(worker.getDeviceState().statusCode, 2u);
        QCOMPARE(callsOf(kPath), (Calls{"getDeviceState"}));

        // A refused read makes the run invalid but leaves the last status, 2, in place, so a
        // caller has to ask isValid() before trusting it.
        world().refusedCalls[kPath] = {"getDeviceState"};
        runOnce(worker);
        QVERIFY(!worker.isValid());
        QCOMPARE(worker.getDeviceState().statusCode, 2u);
    }

    void sourceModeFollowsTheFirmware_data()
    {
        QTest::addColumn<QString>("apVersion");
        QTest::addColumn<QString>("read");
        QTest::addColumn<bool>("engine");
        QTest::newRow("1.0.2.9") << "1.0.2.9" << "getVX92SourceMode" << false;
        QTest::newRow("1.0.3.0") << "1.0.3.0" << "getVX92SourceEngineMode" << true;
        QTest::newRow("1.0.12.0") << "1.0.12.0" << "getVX92SourceEngineMode" << true;
    }

    void sourceModeFollowsTheFirmware()
    {
        QFETCH(QString, apVersion);
        QFETCH(QString, read);
        QFETCH(bool, engine);
        world().apVersions[kPath] = apVersion.toStdString();
        DeviceStateWorker worker(nullptr);
        worker.setController(m_controller.get());
        worker.setQuerySourceMode(true);
        runOnce(worker);
        runOnce(worker);
        QVERIFY(worker.isValid());
        QCOMPARE(worker.getSourceEngineMode(), engine);
        QCOMPARE(worker.getAPVersion(), apVersion);
        // The firmware version is read in the first run and kept, while the state and the source
        // mode are read in both.
        const Calls expected{"getDeviceState", "getAPVersion", read.toStdString(), "getDeviceState",
                             read.toStdString()};
        QCOMPARE(callsOf(kPath), expected);

        // When the mode cannot be read the run is invalid, and the mode of the run before is kept.
        world().refusedCalls[kPath] = {read.toStdString()};
        runOnce(worker);
        QVERIFY(!worker.isValid());
        QCOMPARE(worker.getSourceEngineMode(), engine);
    }

    void hdmiQueryOnOlderFirmwareReadsTheVersionOnce()
    {
        world().apVersions[kPath] = "1.0.7.9";
        DeviceStateWorker worker(nullptr);
        worker.setController(m_controller.get());
        worker.setQueryHDMI(true);
        runOnce(worker);
        runOnce(worker);
        QCOMPARE(callsOf(kPath), (Calls{"getDeviceState", "getAPVersion", "getHDMIVersion", "getDeviceState"}));
        QCOMPARE(worker.getHDMIVersion(), KYTSDK::Device::Controller::KYT_HDMI_VERSION_2_1_144HZ);
        QVERIFY(!worker.getDolbyDevice());
        worker.setDolbyDevice(true);
        QVERIFY(worker.getDolbyDevice());
    }

    void hdmiQueryOnNewerFirmwareReadsEveryRun()
    {
        world().apVersions[kPath] = "1.0.8.0";
        DeviceStateWorker worker(nullptr);
        worker.setController(m_controller.get());
        worker.setQueryHDMI(true);
        runOnce(worker);
        runOnce(worker);
        // The first run reads the HDMI version twice: once along with the firmware version, as on
        // older firmware, and once in the part that newer firmware repeats on every run together
        // with the Dolby setting.
        const Calls expected{"getDeviceState", "getAPVersion",  "getHDMIVersion", "getHDMIVersion", "getDolbyDevice",
                             "getDeviceState", "getHDMIVersion", "getDolbyDevice"};
        QCOMPARE(callsOf(kPath), expected);
        QVERIFY(worker.getDolbyDevice());
    }

    // No firmware version is scripted here. An empty answer is not kept, so the second run asks
    // again. Until there is one, the version counts as 0, and the source mode is read with the
    // call for older firmware.
    void emptyVersionIsReadAgainNextRun()
    {
        DeviceStateWorker worker(nullptr);
        worker.setController(m_controller.get());
        worker.setQuerySourceMode(true);
        runOnce(worker);
        runOnce(worker);
        QCOMPARE(std::count(world().calls.begin(), world().calls.end(), kPath + " getAPVersion"), 2);
        QCOMPARE(std::count(world().calls.begin(), world().calls.end(), kPath + " getVX92SourceMode"), 2);
    }

private:
    // Owns the controller; the workers get a bare pointer to it. Each worker is local to its test,
    // so it is gone before the next init() replaces the controller.
    std::unique_ptr<KytKYTDeviceController> m_controller;
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_GUILESS_MAIN(TestDeviceStateWorker)
#include "test_device_state_worker.moc"
