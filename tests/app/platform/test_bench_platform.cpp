/*
 * Checks that the program's seams for running apps, processes, devices and time answer from a
 * simulated bench. Some tests use the process-wide bench set up in initTestCase() and change its
 * host, and no test here puts those changes back. The tests of the process time limit and of the
 * program's waits build their own clock and bench, so their sleep totals hold nothing from
 * elsewhere.
 */
#include "ManualProgramTime.h"

#include "platform/DeviceInventory.h"
#include "platform/PageTimer.h"
#include "platform/ProcessLauncher.h"
#include "platform/ProgramTime.h"
#include "platform/RunningApps.h"
#include "platform/sim/SimProcessLauncher.h"
#include "platform/sim/SimProgramTime.h"

#include "sim/Bench.h"
#include "sim/ProcessBench.h"
#include "sim/VirtualClock.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

using namespace std::chrono_literals;

namespace {

// Reads the logged bytes as JSON. Bytes that are not a JSON object give an empty object, so the
// comparisons on its fields fail rather than crash.
QJsonObject requestOf(const Sim::CallRecord& record)
{
    return QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char*>(record.request.data()),
                                              qsizetype(record.request.size())))
        .object();
}

}  // namespace

// A process with a bench: the program's seams answer from its file's "host" section.
class TestBenchPlatform : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Set before the first processBench() call in this class, since the bench takes its file
        // from here.
        qputenv("KYTSDK_SIM_BENCH", qgetenv("ORDWELL_TEST_DATA") + "/app/platform/data/host-bench.json");
        QVERIFY(Sim::processBench());
        QVERIFY(Sim::processBench()->device("HOSTBENCH1"));
    }

    void runningAppsAnswerFromTheBenchFileAndFollowChanges()
    {
        QVERIFY(RunningApps::current().isRunning("Capvault 4"));
        QVERIFY(!RunningApps::current().isRunning("Flowdesk"));
        // Replaces the whole list, which is why Capvault 4 no longer counts as running afterwards.
        Sim::processBench()->host().setRunningApps({"Flowdesk"});
        QVERIFY(!RunningApps::current().isRunning("Capvault 4"));
        QVERIFY(RunningApps::current().isRunning("Flowdesk"));
    }

    void aProcessRequestIsLoggedWithItsArgumentsAndAnswered()
    {
        Sim::CallLog& log = Sim::processBench()->callLog();
        // The bench is shared, so the log is emptied to make the count of three below cover just
        // this test's calls.
        log.clear();
        const ProcessOutcome setup = ProcessLauncher::current().run({"/opt/maker/setup", {"/S", "a b"}, "/tmp"}, 30000);
        QCOMPARE(setup.end, ProcessOutcome::End::Finished);
        QCOMPARE(setup.exitCode, 3);
        QCOMPARE(setup.standardOutput, QByteArray("installed\n"));
        QVERIFY(!ProcessLauncher::current().startDetached({"/opt/maker/broken", {}, {}}));
        QCOMPARE(ProcessLauncher::current().run({"/opt/maker/unknown", {}, {}}, 30000).end,
                 ProcessOutcome::End::FailedToStart);

        const std::vector<Sim::CallRecord> records = log.records();
        QCOMPARE(records.size(), std::size_t(3));
        QCOMPARE(records[0].callKind, std::string(Sim::BenchHost::kRunCall));
        const QJsonObject request = requestOf(records[0]);
        QCOMPARE(request["program"].toString(), QStringLiteral("/opt/maker/setup"));
        // The argument with a space must arrive as one element, neither split nor quoted.
        QCOMPARE(request["arguments"].toArray(), (QJsonArray{"/S", "a b"}));
        QCOMPARE(request["workingFolder"].toString(), QStringLiteral("/tmp"));
        QCOMPARE(records[1].callKind, std::string(Sim::BenchHost::kStartCall));
        QCOMPARE(requestOf(records[1])["program"].toString(), QStringLiteral("/opt/maker/broken"));
        // The program unknown to the bench is still logged, as the third record, though its run
        // failed to start.
        QCOMPARE(records[2].status, Sim::CallStatus::Unhandled);
    }

    // A program that does not end within its limit costs the limit on the bench's clock.
    void aHangingProgramTimesOutOnTheBenchClock()
    {
        // Declared before the bench that is built on it, so it is destroyed after the bench.
        Sim::VirtualClock clock;
        auto bench = std::make_shared<Sim::Bench>(clock);
        bench->host().setProcessAnswer("/opt/maker/stuck", {Sim::HostProcessAnswer::Outcome::Hangs, 0, "half"});
        const ProcessOutcome outcome = SimProcessLauncher(bench).run({"/opt/maker/stuck", {}, {}}, 30000);
        QCOMPARE(outcome.end, ProcessOutcome::End::TimedOut);
        // Output written before the time limit is kept in the outcome.
        QCOMPARE(outcome.standardOutput, QByteArray("half"));
        QCOMPARE(clock.slept(), std::chrono::steady_clock::duration(30000ms));
    }

    // The host's own devices (none of the bench's) come from its file and follow changes.
    void theDeviceListHoldsTheHostsOwnDevices()
    {
        std::optional<QList<InventoryDevice>> devices = DeviceInventory::current().presentDevices();
        // QVERIFY leaves the test on failure, so the dereferences below are reached only with a
        // value.
        QVERIFY(devices);
        QCOMPARE(devices->size(), 1);
        QCOMPARE(devices->first().hardwareIds, (QStringList{"ROOT\\TORVSWCTLVCAM2", "VCAM"}));
        QCOMPARE(devices->first().friendlyName, QStringLiteral("Camera <2>"));
        Sim::processBench()->host().setDevices({});
        devices = DeviceInventory::current().presentDevices();
        // An empty list must still come as a value: no devices is an answer, not a failed query.
        QVERIFY(devices && devices->isEmpty());
    }

    // The program's waits end when the bench's clock passes their end, and a page thread's
    // pause sleeps on that clock.
    void programTimeFollowsTheBenchClock()
    {
        QVERIFY(dynamic_cast<SimProgramTime*>(&ProgramTime::current()));
        Sim::VirtualClock clock;
        SimProgramTime time(std::make_shared<Sim::Bench>(clock));
        QObject context;
        QList<int> fired;
        time.startSingleShot(500, &context, [&] { fired << 500; });
        time.startSingleShot(200, &context, [&] { fired << 200; });
        // Deleting the handle cancels the wait. At 499 ms this shot would have been due, so its
        // absence from the list shows the cancelling works.
        delete time.startSingleShot(100, &context, [&] { fired << 100; });
        clock.advance(499ms);
        time.runDue();
        QCOMPARE(fired, QList<int>{200});
        // 499 + 1 = 500, so a wait is due at exactly its end, not just after it. The shot at 200
        // does not fire again.
        clock.advance(1ms);
        time.runDue();
        QCOMPARE(fired, (QList<int>{200, 500}));

        time.pause(150);
        // Just the pause counts as slept: the 500 ms moved by advance() are not in the total.
        QCOMPARE(clock.slept(), std::chrono::steady_clock::duration(150ms));
    }
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestBenchPlatform)
#include "test_bench_platform.moc"
