/*
 * Sends a lighting state along two paths. On the first write, or after a device was reopened,
 * reopen tries the pattern on the calling thread and, once the device takes it, handOver gives its
 * controller to the four threads. Then, on each write, a changed part is stored in its own thread,
 * the thread is started and the change flag is lowered. The threads are children of the Qt parent
 * passed in, so nothing here deletes them.
 */
#include "pages/lighting/ThreadedLightingWriter.h"

#include "pages/lighting/LightingDevice.h"
#include "pages/lighting/LightingState.h"
#include "platform/ProgramTime.h"
#include "services/UtilityToolSdkManager.h"

namespace {

// The threads run at the priority of the GUI thread that starts them.
constexpr QThread::Priority kWritePriority = QThread::InheritPriority;

} // namespace

ThreadedLightingWriter::ThreadedLightingWriter(LightingDevice& device, Announce announce, QObject* threadParent)
    : m_device(device)
    , m_announce(std::move(announce))
    , m_threads{new VX48G2RgbThread(threadParent), new VX48G2RgbThread(threadParent),
                new VX48G2RgbThread(threadParent), new VX48G2RgbThread(threadParent)}
{
}

void ThreadedLightingWriter::handOver(VX48G2RgbThread::Controller* controller)
{
    // A run already under way takes the new pointer at its next write, since run loads it afresh
    // for each call.
    for (VX48G2RgbThread* thread : m_threads)
        thread->setController(controller);
}

// A controller the cache cannot supply counts as a refused write.
bool ThreadedLightingWriter::writePattern(int pattern) const
{
    VX48G2RgbThread::Controller* controller = m_device.controller();
    // A return of 0 counts as accepted.
    return controller
        && controller->setLEDPattern(static_cast<KYTSDK::Device::Controller::KytLEDPattern>(pattern)) == 0;
}

void ThreadedLightingWriter::reopen(int pattern)
{
    UtilityToolSdkManager* devices = UtilityToolSdkManager::instance();
    m_device.open();
    bool written = writePattern(pattern);
    // Skipped when the first attempt succeeded. A device that keeps refusing adds 10 × 150 = 1500
    // ms of pauses on the calling thread.
    for (int round = 0; round < kReopenRounds && !written; ++round) {
        m_announce(DEVICE_CDC_SWITCHING_OFF);
        // The close stands between the two announcements, so that "off" is announced only once
        // closeDevices has returned.
        devices->closeDevices();
        m_announce(DEVICE_CDC_OFF);
        m_device.open();
        ProgramTime::current().block(kReopenPauseMs);
        written = writePattern(pattern);
    }
    // Still refused: the threads keep their controller and the flag stays, so the next write
    // tries again.
    if (!written)
        return;
    // Fetched again after the last open, so that the threads do not get a pointer from before
    // closeDevices.
    handOver(m_device.controller());
    devices->setDeviceReopened(false);
}

void ThreadedLightingWriter::finish()
{
    for (VX48G2RgbThread* thread : m_threads)
        thread->finish();
}

void ThreadedLightingWriter::write(const LightingState& state, Changes& changes)
{
    if (m_firstWrite || UtilityToolSdkManager::instance()->isDeviceReopened())
        reopen(state.effectId);
    m_firstWrite = false;
    const auto startIf = [](bool& changed, VX48G2RgbThread* thread, const std::function<void()>& hand) {
        if (!changed)
            return;
        // Stored before the start, so that a resting thread finds the value in its first call.
        // Starting a running thread does nothing; there the raised store count makes run add a
        // pair.
        hand();
        thread->start(kWritePriority);
        changed = false;
    };
    // A thread holds one kind and one value, so two parts sharing a thread would overwrite each
    // other.
    startIf(changes.pattern, m_threads[0], [&] { m_threads[0]->setPattern(state.effectId); });
    startIf(changes.colour, m_threads[1], [&] { m_threads[1]->setColor(state.red, state.green, state.blue); });
    startIf(changes.speed, m_threads[2], [&] { m_threads[2]->setSpeed(state.speed); });
    startIf(changes.brightness, m_threads[3], [&] { m_threads[3]->setBrightness(state.brightness); });
}
