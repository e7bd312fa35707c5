/*
 * Runs VX48G2RgbThread against a simulated device on a clock that the tests move by hand, and
 * reads from the bench's call log what was sent. Each test gets its own clock and thread and a
 * mark in the log, so that it looks at its own calls alone. A running thread sleeps between the
 * two calls of a pair, so a test must move the clock on or the run does not end; finish() does
 * this for most of them. Hooks on the feature call store new values at exact moments of a pair.
 */
#include "ModelSets.h"
#include "AppBench.h"
#include "LightingBench.h"
#include "LongWait.h"
#include "ManualProgramTime.h"
#include "SettingsFolder.h"

#include "pages/lighting/VX48G2RgbThread.h"
#include "services/TorvModelTable.h"
#include "services/UtilityToolSdkManager.h"

#include "sim/Bench.h"
#include "sim/ProcessBench.h"
#include "sim/protocols/HidInterface.h"

#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

namespace {

constexpr const char* kSerial = "THRG2A1";

using LightingBench::StateReport;

// The state reports logged from position mark on, in the order of the log. Other calls to the
// device, such as colour reports, are left out, so the size counts state reports alone.
std::vector<StateReport> stateReports(std::size_t mark)
{
    std::vector<StateReport> reports;
    for (const Sim::CallRecord& record : LightingBench::recordsOf(*Sim::processBench(), kSerial, mark)) {
        if (LightingBench::isStateReport(record))
            reports.push_back(LightingBench::stateReportOf(record));
    }
    return reports;
}

} // namespace

class TestVX48G2RgbThread : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(UtilityToolSdkManager::instance()->initSdk());
        // Polls with the event loop running until the one simulated device is listed; init() takes
        // the first key of this map.
        QTRY_COMPARE_WITH_TIMEOUT(AppBench::deviceMap().size(), 1, kLongWaitMs);
    }

    void init()
    {
        m_time = std::make_unique<ManualProgramTime>();
        QString key = ModelSets::modelOf(TORV_DEVICE_VX48G2).identity.controllerKey;
        const QString deviceId = AppBench::deviceMap().keys().value(0);
        m_controller = UtilityToolSdkManager::instance()->openDevice(key, deviceId, QString());
        QVERIFY(m_controller);
        m_thread = std::make_unique<VX48G2RgbThread>(nullptr);
        m_thread->setController(m_controller);
        // Taken last, so that calls made while the device was being opened are not counted as the
        // thread's.
        m_mark = m_bench.bench().callLog().records().size();
    }

    void cleanup()
    {
        // The hook goes first: it may hold references to locals of a test that has returned, and
        // finish() can still let calls go out.
        LightingBench::clearHook(m_bench.bench(), Sim::HidInterface::kFeatureSend);
        finish();
        // The thread sleeps on this clock, so it has to be gone before the clock is.
        m_thread.reset();
        m_time.reset();
    }

    // The pair's two calls go out 200 ms apart, both off the calling thread; a value stored
    // during the pause goes out with the second call.
    void writesTwice200MsApartWithTheValueOfEachMoment()
    {
        m_thread->setSpeed(-1);
        m_thread->start();
        // Returns once the thread is asleep in its pause, so the first call is already in the log
        // and the count below is not a race.
        m_time->clock().waitForSleepers(1);
        QCOMPARE(stateReports(m_mark).size(), std::size_t(1));
        m_thread->setSpeed(2);
        // One millisecond short of the gap: the second call must still be held back. The next step
        // completes the 200.
        m_time->advance(199);
        QCOMPARE(stateReports(m_mark).size(), std::size_t(1));
        m_time->advance(1);
        QVERIFY(m_thread->wait(kLongWaitMs));
        const std::vector<StateReport> reports = stateReports(m_mark);
        QCOMPARE(reports.size(), std::size_t(2));
        QCOMPARE(reports[0].speed, -1);
        QCOMPARE(reports[1].speed, 2);
        for (const StateReport& report : reports)
            QVERIFY(report.thread != std::this_thread::get_id());
    }

    // A value stored once the second call has read its value goes out with one more pair.
    void aValueAfterTheSecondCallGetsOneMorePair()
    {
        std::atomic<int> reports{0};
        LightingBench::hookRealtek(m_bench.bench(), Sim::HidInterface::kFeatureSend, [&](const Sim::CallRecord& record) {
            // The count comes last in the condition, so it goes up for this device's state reports
            // alone. At the second one the call already carries brightness 3, and the 8 stored now
            // has to wait for the next pair.
            if (record.serial == kSerial && LightingBench::isStateReport(record) && ++reports == 2)
                m_thread->setBrightness(8);
        });
        m_thread->setBrightness(3);
        m_thread->start();
        finish();
        const std::vector<StateReport> sent = stateReports(m_mark);
        QCOMPARE(sent.size(), std::size_t(4));
        // Brightness 3 is the device value 3, not the slider position 2.
        QCOMPARE(sent[0].brightness, 3);
        QCOMPARE(sent[1].brightness, 3);
        QCOMPARE(sent[2].brightness, 8);
        QCOMPARE(sent[3].brightness, 8);
    }

    // Destroying the thread waits for the pair under way, never for a queued one.
    void destructionWaitsForTheRunningPairOnly()
    {
        // reset() empties m_thread before it deletes the object, so the hook and the helper
        // thread, which run during destruction, need a pointer of their own.
        VX48G2RgbThread* running = m_thread.get();
        LightingBench::hookRealtek(m_bench.bench(), Sim::HidInterface::kFeatureSend, [running](const Sim::CallRecord& record) {
            if (record.serial == kSerial && LightingBench::isStateReport(record))
                running->setPattern(20);
        });
        m_thread->setPattern(15);
        m_thread->start();
        m_time->clock().waitForSleepers(1);
        // The main thread blocks in reset() until the pair is done, so another thread must end the
        // pause. It waits for the interruption request, which shows that destruction has begun,
        // and then moves the clock on by one gap.
        std::thread wake([this, running] {
            while (!running->isInterruptionRequested())
                std::this_thread::yield();
            m_time->clock().advance(std::chrono::milliseconds(VX48G2RgbThread::kPairGapMs));
        });
        m_thread.reset();
        wake.join();
        const std::vector<StateReport> sent = stateReports(m_mark);
        // The hook stores a pattern at each of the two calls. The value from the first goes out
        // with the second call; the one from the second would need another pair, which must not
        // start.
        QCOMPARE(sent.size(), std::size_t(2));
        QCOMPARE(sent[1].pattern, 20);
    }

    // Colours handed over from another thread while pairs run never go out mixed.
    void aColourNeverGoesOutMixed()
    {
        std::atomic<bool> stop{false};
        std::thread setter([&] {
            // Swaps between pure blue and pure red without a pause. A report of (255, 0, 255) or
            // (0, 0, 0) would mean that channels of two calls were mixed.
            for (int round = 0; !stop; ++round)
                m_thread->setColor(round % 2 ? 255 : 0, 0, round % 2 ? 0 : 255);
        });
        m_thread->setColor(255, 0, 0);
        m_thread->start();
        // The setter keeps queueing pairs: ten pauses, then it stops.
        // A run that found no new colour at its end is started again.
        const std::chrono::milliseconds gap(VX48G2RgbThread::kPairGapMs);
        Sim::VirtualClock& clock = m_time->clock();
        for (int pauses = 0; pauses < 10;) {
            if (!m_thread->isRunning())
                m_thread->start();
            // The slept total makes sure that a new pause has begun, and that a sleeper not yet
            // awake from the last advance is not counted twice. After three pauses, for example,
            // it takes 800 ms before the clock moves again.
            if (clock.slept() >= (pauses + 1) * gap && clock.sleepers() > 0) {
                clock.advance(gap);
                ++pauses;
            } else {
                m_thread->wait(1);
            }
        }
        stop = true;
        // The setter has to end before finish(), since it would go on queueing pairs while
        // finish() waits for the thread to stop.
        setter.join();
        finish();
        int colours = 0;
        for (const Sim::CallRecord& record : LightingBench::recordsOf(m_bench.bench(), kSerial, m_mark)) {
            if (!LightingBench::isColourReport(record))
                continue;
            ++colours;
            const std::vector<int> colour = LightingBench::colourOf(record);
            QVERIFY(colour == std::vector<int>({255, 0, 0}) || colour == std::vector<int>({0, 0, 255}));
        }
        // Ten pauses are ten pairs of two calls, so at least 20 colour reports. This also keeps
        // the test from passing when no colour went out.
        QVERIFY(colours >= 20);
    }

    void withoutAControllerNothingIsCalled()
    {
        m_thread->setController(nullptr);
        m_thread->setSpeed(1);
        m_thread->start();
        // Nobody moves the clock here, so the run has to end without entering a pause.
        QVERIFY(m_thread->wait(kLongWaitMs));
        // Delivers what the run may have posted to this thread, so that a run started by it is
        // waited for before the log is read.
        QCoreApplication::sendPostedEvents();
        QVERIFY(m_thread->wait(kLongWaitMs));
        QVERIFY(LightingBench::recordsOf(m_bench.bench(), kSerial, m_mark).empty());
    }

private:
    // Moves the time on 200 ms each time the running thread sleeps, until it has ended.
    void finish()
    {
        // The destruction test has already deleted the thread when cleanup() calls this.
        if (!m_thread)
            return;
        Sim::VirtualClock& clock = m_time->clock();
        while (!m_thread->wait(1)) {
            // The clock moves only while someone sleeps on it; time moved on before the pause
            // begins would not shorten it.
            if (clock.sleepers() > 0)
                clock.advance(std::chrono::milliseconds(VX48G2RgbThread::kPairGapMs));
        }
        // Posted events can start the thread once more, and the second loop takes that run to its
        // end. If none was started, wait() returns true at once.
        QCoreApplication::sendPostedEvents();
        while (!m_thread->wait(1)) {
            if (clock.sleepers() > 0)
                clock.advance(std::chrono::milliseconds(VX48G2RgbThread::kPairGapMs));
        }
    }

    // Members are destroyed in reverse order, so the folder outlives the bench, and the bench
    // outlives the clock and the thread.
    SettingsFolder m_folder;
    AppBench m_bench{{{"VX48G2", kSerial}}, AppBench::Time::Virtual};
    std::unique_ptr<ManualProgramTime> m_time;
    VX48G2RgbThread::Controller* m_controller = nullptr;
    std::unique_ptr<VX48G2RgbThread> m_thread;
    std::size_t m_mark = 0;
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_MAIN(TestVX48G2RgbThread)
#include "test_vx48g2_rgb_thread.moc"
