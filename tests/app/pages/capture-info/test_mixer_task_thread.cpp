/*
 * Runs the mixer threads of two capture models against a scripted device in virtual time and
 * compares the SDK calls they make. A test picks its row with fetchPath, which builds the thread,
 * then hands it a volume and a mute and starts it. From there two threads take turns:
 * untilNextPause waits in real time until the mixer thread sleeps on the virtual clock, and elapse
 * moves that clock so that it wakes. The scripted device and its call record are shared by the
 * tests, so init resets them before each row.
 */
#include "ModelSets.h"
#include "ManualProgramTime.h"
#include "ScriptedMixer.h"

#include "pages/capture-info/CaptureInfoPageRow.h"
#include "pages/capture-info/MixerTaskThread.h"

#include "kytsdk/KytKYTDeviceController.h"

#include <QtTest>

#include <algorithm>

#include <functional>
#include <memory>
#include <string>

using ScriptedMixer::Device;
using ScriptedMixer::withDevice;

namespace {

// One audio path as its thread serves it: the setters the page calls, the SDK calls a cycle
// makes and the cycle's length.
struct PathCase {
    const char* name;
    // Key under which the scripted device keeps this path's volume and mute, and by which a test
    // makes it ignore writes.
    const char* path;
    // The setters have a different name for each path; wrapping them lets one test body drive all
    // four.
    std::function<void(MixerTaskThread&, int volume)> giveVolume;
    std::function<void(MixerTaskThread&, bool mute)> giveMute;
    // The call names must match the recorded calls letter for letter, since the tests compare
    // whole strings.
    const char* setVolume;
    const char* setMute;
    const char* muteArguments;  // of the muting write the cases make
    const char* getVolume;
    const char* getMute;
    // With 200 the next write follows the read-back directly; with 400 the thread pauses another
    // 200 ms in between.
    int cycleMs;
};

// The data rows refer to these entries by index. Line-in's mute setter takes a second argument,
// passed as true here, so its muting write is expected as "1 1" where the other paths have "1".
const PathCase kPaths[] = {
    {"HDMI (1)", "HDMI", [](MixerTaskThread& thread, int volume) { thread.setHdmiVolumeTask(volume); },
     [](MixerTaskThread& thread, bool mute) { thread.setHdmiMuteTask(mute); }, "setHDMIVolume", "setHDMIVolumeMute",
     "1", "getHDMIVolume", "getHDMIVolumeMute", 200},
    {"line-in (2)", "LineIn", [](MixerTaskThread& thread, int volume) { thread.setLineInVolumeTask(volume); },
     [](MixerTaskThread& thread, bool mute) { thread.setLineInMuteTask(mute, true); }, "setLineInVolume",
     "setLineInVolumeMute", "1 1", "getLineInVolume", "getLineInVolumeMute", 200},
    {"headphones (32)", "Headphone",
     [](MixerTaskThread& thread, int volume) { thread.setHeadphoneVolumeTask(volume); },
     [](MixerTaskThread& thread, bool mute) { thread.setHeadphoneMuteTask(mute); }, "setHeadphoneVolume",
     "setHeadphoneVolumeMute", "1", "getHeadphoneVolume", "getHeadphoneVolumeMute", 400},
    {"microphone (4)", "Mic", [](MixerTaskThread& thread, int volume) { thread.setMicVolumeTask(volume); },
     [](MixerTaskThread& thread, bool mute) { thread.setMicMuteTask(mute); }, "setMicVolume", "setMicVolumeMute", "1",
     "getMicVolume", "getMicVolumeMute", 400},
};

// Rows hold an index into this array. The rows of kindZeroReturnsAtOnce name positions 0 and 1 by
// hand, so a new order here must be followed there.
const TORV_DEVICE_TYPE kMembers[] = {TORV_DEVICE_VX48G2, TORV_DEVICE_VX85};

// The index is not checked. The reference points into the constant table, so it stays valid for
// the whole test.
const PathCase& pathCase(int index)
{
    return kPaths[index];
}

// Builds the recorded form of a call with arguments: "setHDMIVolume" and "-13" give "setHDMIVolume
// -13".
std::string with(const char* call, const std::string& arguments)
{
    return std::string(call) + " " + arguments;
}

} // namespace

class TestMixerTaskThread : public QObject {
    Q_OBJECT

private slots:
    // Runs before each data row. The new clock starts without any advance, so m_advanced has to go
    // back to zero with it.
    void init()
    {
        ScriptedMixer::reset();
        m_time = std::make_unique<ManualProgramTime>();
        m_advanced = 0;
    }

    // Runs after a failed row too. The thread goes first, because it may still be asleep on the
    // clock that m_time holds.
    void cleanup()
    {
        m_thread.reset();
        m_time.reset();
    }

    void oneCycleWritesVolumeThenMuteAndReadsBoth_data() { addPathRows(); }

    // The write, the device's settle time, the read-back, and for the headset's paths the
    // same time again before the next write.
    void oneCycleWritesVolumeThenMuteAndReadsBoth()
    {
        const PathCase& path = fetchPath();
        withDevice([&](Device& device) { device.ignoresWrites.insert(path.path); });
        givePair(path, -13, true);
        // The first pause comes after both writes, so the record holds exactly two calls here.
        QVERIFY(untilNextPause());
        QCOMPARE(ScriptedMixer::calls(),
                 (std::vector<std::string>{with(path.setVolume, "-13"), with(path.setMute, path.muteArguments)}));
        elapse(200);
        // On the 400 ms paths the read-back ends in a pause of its own: two writes and two reads
        // make four calls before the second 200 ms pass.
        if (path.cycleMs > 200) {
            QVERIFY(untilNextPause());
            QCOMPARE(ScriptedMixer::calls().size(), 4u);
            elapse(path.cycleMs - 200);
        }
        QVERIFY(untilNextPause());
        QCOMPARE(ScriptedMixer::calls(),
                 (std::vector<std::string>{with(path.setVolume, "-13"), with(path.setMute, path.muteArguments),
                                           path.getVolume, path.getMute, with(path.setVolume, "-13"),
                                           with(path.setMute, path.muteArguments)}));
    }

    void theRunEndsAtTheThirdMatchInAllOrNot_data() { addPathRows(); }

    // A failing getter makes a mismatch, which does not start the count again.
    void theRunEndsAtTheThirdMatchInAllOrNot()
    {
        const PathCase& path = fetchPath();
        givePair(path, -7, true);
        runCycle(path);
        // The mute read of the second cycle fails, so that cycle does not count as a match.
        withDevice([&](Device& device) { device.failNext[path.getMute] = 1; });
        runCycle(path);
        runCycle(path);
        // Cycles one and three matched, which makes two. The fourth brings the third match and
        // ends the run, hence four read-backs.
        QVERIFY(!m_thread->isFinished());
        runCycle(path);
        QVERIFY(m_thread->wait());
        QCOMPARE(readBacks(path), 4);
        withDevice([&](Device& device) {
            QCOMPARE(device.volumes[path.path], -7);
            QCOMPARE(device.mutes[path.path], true);
        });
    }

    void aNewSetterNeedsThreeNewMatches_data() { addPathRows(); }

    void aNewSetterNeedsThreeNewMatches()
    {
        const PathCase& path = fetchPath();
        givePair(path, -7, false);
        runCycle(path);
        runCycle(path);
        // The thread is paused after writing -7 for the third time, so the read-back that follows
        // cannot confirm -3. The next three can, which makes 2 + 1 + 3 = 6 read-backs.
        path.giveVolume(*m_thread, -3);
        for (int cycle = 0; cycle < 3; ++cycle)
            runCycle(path);
        QVERIFY(!m_thread->isFinished());
        runCycle(path);
        QVERIFY(m_thread->wait());
        QCOMPARE(readBacks(path), 6);
        // A cycle makes four calls, so the fourth cycle starts at index 12, the first write with
        // the new volume.
        QCOMPARE(ScriptedMixer::calls()[12], with(path.setVolume, "-3"));
    }

    void aDeviceThatNeverConfirmsIsWrittenUntilTheThreadIsReleased_data() { addPathRows(); }

    // Releasing the thread ends its pause at once: no time passes for the stop.
    void aDeviceThatNeverConfirmsIsWrittenUntilTheThreadIsReleased()
    {
        const PathCase& path = fetchPath();
        withDevice([&](Device& device) {
            // The volume write fails and the device stays at -50, so no read-back can match -9 and
            // the run goes on.
            device.failing.insert(path.setVolume);
            device.volumes[path.path] = -50;
        });
        givePair(path, -9, false);
        for (int cycle = 0; cycle < 10; ++cycle)
            runCycle(path);
        QVERIFY(!m_thread->isFinished());
        QCOMPARE(readBacks(path), 10);
        const qint64 before = m_time->clock().now().time_since_epoch().count();
        m_thread.reset();
        QCOMPARE(m_time->clock().now().time_since_epoch().count(), before);
    }

    void aNullControllerEndsTheRunWithoutACall_data() { addPathRows(); }

    void aNullControllerEndsTheRunWithoutACall()
    {
        const PathCase& path = fetchPath();
        m_thread->setController(nullptr);
        givePair(path, -9, true);
        // This wait has no time limit and the clock stands still, so it returns only if the run
        // ends without a pause.
        QVERIFY(m_thread->wait());
        QVERIFY(ScriptedMixer::calls().empty());
    }

    void aControllerGoneMidRunEndsItBeforeTheNextWrite_data() { addPathRows(); }

    void aControllerGoneMidRunEndsItBeforeTheNextWrite()
    {
        const PathCase& path = fetchPath();
        withDevice([&](Device& device) { device.ignoresWrites.insert(path.path); });
        givePair(path, -9, true);
        QVERIFY(untilNextPause());
        // Both writes are made by now. The read-back still takes place, which gives four calls,
        // and the run ends where the third write would come.
        m_thread->setController(nullptr);
        finishCycle(path);
        QVERIFY(m_thread->wait());
        QCOMPARE(ScriptedMixer::calls().size(), 4u);
    }

    void kindZeroReturnsAtOnce_data()
    {
        QTest::addColumn<int>("member");
        QTest::newRow("VX48G2") << 0;
        QTest::newRow("VX85") << 1;
    }

    // Neither a setter nor setController is called before the start.
    void kindZeroReturnsAtOnce()
    {
        QFETCH(int, member);
        m_thread = makeThread(member);
        m_thread->start();
        QVERIFY(m_thread->wait());
        QVERIFY(ScriptedMixer::calls().empty());
    }

    void anUnknownValueIsReadBeforeTheFirstWrite_data() { addPathRows(); }

    // Only the mute is known: the thread writes the volume the device holds, never a default;
    // while that read fails it writes nothing.
    void anUnknownValueIsReadBeforeTheFirstWrite()
    {
        const PathCase& path = fetchPath();
        withDevice([&](Device& device) {
            device.volumes[path.path] = -38;
            // The first volume read fails, so the first pause comes after a lone read; the second
            // read gets -38 and the writes follow.
            device.failNext[path.getVolume] = 1;
        });
        path.giveMute(*m_thread, true);
        m_thread->start();
        QVERIFY(untilNextPause());
        QCOMPARE(ScriptedMixer::calls(), std::vector<std::string>{path.getVolume});
        elapse(path.cycleMs);
        QVERIFY(untilNextPause());
        QCOMPARE(ScriptedMixer::calls(),
                 (std::vector<std::string>{path.getVolume, path.getVolume, with(path.setVolume, "-38"),
                                           with(path.setMute, path.muteArguments)}));
    }

private:
    // Two members times four paths give eight rows, titled by page class and path name.
    void addPathRows()
    {
        QTest::addColumn<int>("member");
        QTest::addColumn<int>("path");
        for (int member = 0; member < int(std::size(kMembers)); ++member) {
            const QByteArray pageClass = ModelSets::captureInfoPageRowOf(kMembers[member]).pageClass();
            for (int path = 0; path < int(std::size(kPaths)); ++path)
                QTest::addRow("%s %s", pageClass.constData(), kPaths[path].name) << member << path;
        }
    }

    // The row's path, on a fresh thread of the row's member with the scripted controller.
    const PathCase& fetchPath()
    {
        QFETCH(int, member);
        QFETCH(int, path);
        m_thread = makeThread(member);
        m_thread->setController(&m_controller);
        return pathCase(path);
    }

    static std::unique_ptr<MixerTaskThread> makeThread(int member)
    {
        return std::unique_ptr<MixerTaskThread>(ModelSets::captureInfoPageRowOf(kMembers[member]).makeMixerThread(nullptr));
    }

    // Both values are set before the start, so the thread has no unknown value to read first.
    void givePair(const PathCase& path, int volume, bool mute)
    {
        path.giveVolume(*m_thread, volume);
        path.giveMute(*m_thread, mute);
        m_thread->start();
    }

    // Lets the thread run on until it pauses again (true) or ends (false).
    bool untilNextPause()
    {
        Sim::VirtualClock& clock = m_time->clock();
        const auto advanced = std::chrono::milliseconds(m_advanced);
        // A sleeper alone is not enough: a thread whose time is up may not have woken yet. After
        // one 200 ms pause and elapse(200), slept and advanced are both 200, and the loop goes on
        // until the thread asks for its next pause.
        while (!(clock.sleepers() > 0 && clock.slept() > advanced)) {
            if (m_thread->wait(1))
                return false;
        }
        return true;
    }

    // Tests move the clock through here, because untilNextPause relies on m_advanced matching it.
    void elapse(int ms)
    {
        m_advanced += ms;
        m_time->advance(ms);
    }

    // One whole cycle from the pause after a write to the pause after the next one, or to the
    // end of the run.
    void runCycle(const PathCase& path)
    {
        QVERIFY(untilNextPause());
        finishCycle(path);
        // The result is dropped on purpose: the run may end in this cycle, and the tests check
        // that themselves.
        untilNextPause();
    }

    // The thread pauses after its write: the rest of its cycle.
    void finishCycle(const PathCase& path)
    {
        elapse(200);
        if (path.cycleMs > 200 && untilNextPause())
            elapse(path.cycleMs - 200);
    }

    static int readBacks(const PathCase& path)
    {
        const std::vector<std::string> calls = ScriptedMixer::calls();
        // Counts the mute getter, which a cycle calls once; the volume getter may also run before
        // the first write.
        return int(std::count(calls.begin(), calls.end(), std::string(path.getMute)));
    }

    // Members are destroyed in reverse order, so the thread goes before the clock and the
    // controller it uses.
    KYTSDK::Device::Controller::KytKYTDeviceController m_controller{"scripted"};
    std::unique_ptr<ManualProgramTime> m_time;
    std::unique_ptr<MixerTaskThread> m_thread;
    int m_advanced = 0;
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_GUILESS_MAIN(TestMixerTaskThread)
#include "test_mixer_task_thread.moc"
