/*
 * Writes a mixer path's volume and mute to the device and repeats until the device reports them
 * back often enough. Setters record the wanted values, clear the path's match count and raise
 * m_changes; the thread's run then loops over learning unknown values, writing, waiting and
 * reading back. The page must set the controller and a value before starting the thread. Values
 * may change during a run, so run notes which change count it confirmed, and the finished handler
 * starts it again for a later one.
 */
#include "pages/capture-info/MixerTaskThread.h"

#include "pages/capture-info/CaptureInfoLog.h"
#include "platform/ProgramTime.h"

#include <iterator>

namespace {

using Controller = MixerTaskThread::Controller;
using KYTSDK::KytResult;

// The device needs this long after a write before it reports the new values; the headset
// jack's paths wait as long again after the read-back.
constexpr int kSettleMs = 200;

} // namespace

// One audio path as data: pointers to the controller's member functions let a single loop serve
// every path, and the words label its log lines.
struct MixerTaskThread::Calls {
    Kind kind;
    bool pausesAfterReadBack;
    KytResult (Controller::*getVolume)(int&);
    KytResult (Controller::*setVolume)(const int&);
    KytResult (Controller::*getMute)(bool&);
    KytResult (Controller::*setMute)(const bool&);  // null: the line-in's, with its remove flag
    const char* volumeWord;
    const char* muteWord;
};

namespace {

const MixerTaskThread::Calls* callsOf(int kind);

} // namespace

MixerTaskThread::MixerTaskThread(QObject* parent)
    : MixerTaskThread(parent, Confirmation())
{
}

MixerTaskThread::MixerTaskThread(QObject* parent, const Confirmation& confirmation)
    : QThread(parent)
    , m_confirmation(confirmation)
{
    // The signal comes from the ending thread while this object belongs to the thread that created
    // it, so the handler is queued there and start() is not called from within the run.
    connect(this, &QThread::finished, this, &MixerTaskThread::restartIfChangedAfterConfirming);
}

// A value set while a confirmed run was returning: the page's start found the thread running
// and did nothing, so the thread starts itself for it.
void MixerTaskThread::restartIfChangedAfterConfirming()
{
    // Only a confirmed run is taken up again. One that ended for want of a controller or through a
    // stop stays ended.
    if (m_endedConfirmed && !stopRequested() && m_changes != m_confirmedChanges)
        start();
}

MixerTaskThread::~MixerTaskThread()
{
    // A QThread must not be destroyed while running, so the destructor blocks until run has
    // returned. The stop request first keeps that wait short.
    stop();
    quit();
    wait();
}

void MixerTaskThread::setController(Controller* controller)
{
    // run copies the pointer once per cycle and uses it across the pauses, so the old controller
    // has to stay valid until that cycle is over.
    m_controller = controller;
}

void MixerTaskThread::setHdmiVolumeTask(int volume)
{
    setVolume(HdmiPath, volume);
}

void MixerTaskThread::setHdmiMuteTask(bool mute)
{
    setMute(HdmiPath, mute);
}

void MixerTaskThread::setLineInVolumeTask(int volume)
{
    setVolume(LineInPath, volume);
}

void MixerTaskThread::setLineInMuteTask(bool mute, bool removeFromComputer)
{
    // Stored before setMute raises the change count, so that the flag is in place when the change
    // is counted.
    m_removeFromComputer = removeFromComputer;
    setMute(LineInPath, mute);
}

void MixerTaskThread::setLineInRemoveTask(bool removeFromComputer)
{
    // No volume or mute is set here: if they are unknown, the run reads them from the device and
    // sends them back with the new flag. Clearing the matches makes the run confirm afresh.
    m_removeFromComputer = removeFromComputer;
    m_kind = LineInPath;
    wantedOf(LineInPath).matches = 0;
    ++m_changes;
}

void MixerTaskThread::setHeadphoneVolumeTask(int volume)
{
    setVolume(HeadphonePath, volume);
}

void MixerTaskThread::setHeadphoneMuteTask(bool mute)
{
    setMute(HeadphonePath, mute);
}

void MixerTaskThread::setMicVolumeTask(int volume)
{
    setVolume(MicPath, volume);
}

void MixerTaskThread::setMicMuteTask(bool mute)
{
    setMute(MicPath, mute);
}

void MixerTaskThread::setVolume(Kind kind, int volume)
{
    Wanted& wanted = wantedOf(kind);
    wanted.volume = volume;
    wanted.volumeKnown = true;
    m_kind = kind;
    wanted.matches = 0;
    ++m_changes;
}

void MixerTaskThread::setMute(Kind kind, bool mute)
{
    Wanted& wanted = wantedOf(kind);
    wanted.mute = mute;
    wanted.muteKnown = true;
    m_kind = kind;
    wanted.matches = 0;
    ++m_changes;
}

void MixerTaskThread::stop()
{
    // The flag is set before the pauses are woken, so a woken pause finds it. It also outlasts the
    // run, unlike an interruption request, which start() clears.
    m_stop = true;
    requestInterruption();
    ProgramTime::current().wakePauses();
}

MixerTaskThread::Wanted& MixerTaskThread::wantedOf(Kind kind)
{
    switch (kind) {
    case LineInPath:
        return m_paths[1];
    case HeadphonePath:
        return m_paths[2];
    case MicPath:
        return m_paths[3];
    case HdmiPath:
    case NoPath:
        break;
    }
    // NoPath shares the HDMI entry here, but run does not get this far with it, as callsOf has no
    // row for it.
    return m_paths[0];
}

// A cycle uses the controller it read at its start; a page without one ends the run.
void MixerTaskThread::run()
{
    // Cleared first, so that an early return is not taken for a confirmation left by the previous
    // run.
    m_endedConfirmed = false;
    const Calls* calls = callsOf(m_kind);
    if (!calls)
        return;
    Wanted& wanted = wantedOf(calls->kind);
    const bool pausesAfterReadBack = calls->pausesAfterReadBack && m_confirmation.headsetPausesAfterReadBack;
    // A cycle lasts 200 ms, or 400 ms for a headset path when the confirmation asks for the second
    // pause. A failed read of unknown values waits as long before the next try.
    const int cycleMs = pausesAfterReadBack ? 2 * kSettleMs : kSettleMs;
    while (!stopRequested()) {
        Controller* controller = m_controller;
        if (!controller)
            return;
        if (!learnUnknown(*controller, *calls, wanted)) {
            if (!pause(cycleMs))
                return;
            continue;
        }
        write(*controller, *calls, wanted);
        if (!pause(kSettleMs))
            return;
        // Taken before the read-back. If the count is 7 here and a setter raises it to 8 during
        // the read, the run confirms 7 and the finished handler starts another. A value set
        // earlier, during the pause, is already what the read-back compares against, so a
        // difference leads to another write.
        const int changes = m_changes;
        const bool matched = readBackMatches(*controller, *calls, wanted);
        if (pausesAfterReadBack && !pause(kSettleMs))
            return;
        // A mismatch does not reset the count. With 3 matches required, the sequence match,
        // mismatch, match, match ends the run on the fourth cycle.
        if (matched && ++wanted.matches >= m_confirmation.matches) {
            wanted.matches = 0;
            m_confirmedChanges = changes;
            m_endedConfirmed = true;
            return;
        }
    }
}

// Fills in whichever of the two values the page has not set, because a cycle writes both: changing
// only the volume must not alter the device's mute. A value read before a failure stays known, so
// the next try asks just for the other.
bool MixerTaskThread::learnUnknown(Controller& controller, const Calls& calls, Wanted& wanted) const
{
    if (!wanted.volumeKnown) {
        int volume = 0;
        if ((controller.*calls.getVolume)(volume) != 0)
            return false;
        wanted.volume = volume;
        wanted.volumeKnown = true;
    }
    if (!wanted.muteKnown) {
        bool mute = false;
        if ((controller.*calls.getMute)(mute) != 0)
            return false;
        wanted.mute = mute;
        wanted.muteKnown = true;
    }
    return true;
}

void MixerTaskThread::write(Controller& controller, const Calls& calls, const Wanted& wanted) const
{
    // The results of the writes are not checked; the read-back decides whether they took effect.
    if (m_confirmation.writesMuteFirst)
        writeMute(controller, calls, wanted);
    // The setter takes a reference, so it gets a local copy that a change from the page cannot
    // alter during the call.
    const int volume = wanted.volume;
    (controller.*calls.setVolume)(volume);
    if (!m_confirmation.writesMuteFirst)
        writeMute(controller, calls, wanted);
}

void MixerTaskThread::writeMute(Controller& controller, const Calls& calls, const Wanted& wanted) const
{
    const bool mute = wanted.mute;
    if (calls.setMute) {
        (controller.*calls.setMute)(mute);
    } else {
        // The remove flag travels with every line-in mute write, including those caused by a
        // volume change. It is not read back, so volume and mute alone confirm it.
        const bool remove = m_removeFromComputer;
        controller.setLineInVolumeMute(mute, remove);
    }
}

bool MixerTaskThread::readBackMatches(Controller& controller, const Calls& calls, const Wanted& wanted) const
{
    int volume = 0;
    bool mute = false;
    // A failed read counts as a mismatch. If the volume read fails, the mute is not asked for and
    // the log shows false for it.
    const bool read = (controller.*calls.getVolume)(volume) == 0 && (controller.*calls.getMute)(mute) == 0;
    // Copied once, so that the logged and the compared targets are the same even if the page sets
    // new ones meanwhile.
    const int wantedVolume = wanted.volume;
    const bool wantedMute = wanted.mute;
    qCDebug(lcCaptureInfo) << calls.volumeWord << volume << wantedVolume;
    qCDebug(lcCaptureInfo) << calls.muteWord << mute << wantedMute;
    return read && volume == wantedVolume && mute == wantedMute;
}

bool MixerTaskThread::pause(int ms)
{
    // The second check catches an interruption requested without stop(), which m_stop does not
    // show.
    return ProgramTime::current().pauseUnlessStopped(ms, m_stop) && !stopRequested();
}

bool MixerTaskThread::stopRequested() const
{
    return m_stop || isInterruptionRequested();
}

namespace {

// A new path needs a row here and its own entry in wantedOf; without that entry it would share the
// HDMI values.
const MixerTaskThread::Calls kCalls[] = {
    {.kind = MixerTaskThread::HdmiPath,
     .pausesAfterReadBack = false,
     .getVolume = &Controller::getHDMIVolume,
     .setVolume = &Controller::setHDMIVolume,
     .getMute = &Controller::getHDMIVolumeMute,
     .setMute = &Controller::setHDMIVolumeMute,
     .volumeWord = "Hdmi Volumee",
     .muteWord = "Hdmi Mute"},
    {.kind = MixerTaskThread::LineInPath,
     .pausesAfterReadBack = false,
     .getVolume = &Controller::getLineInVolume,
     .setVolume = &Controller::setLineInVolume,
     .getMute = &Controller::getLineInVolumeMute,
     .setMute = nullptr,
     .volumeWord = "Linein Volume",
     .muteWord = "Linein Mute"},
    {.kind = MixerTaskThread::HeadphonePath,
     .pausesAfterReadBack = true,
     .getVolume = &Controller::getHeadphoneVolume,
     .setVolume = &Controller::setHeadphoneVolume,
     .getMute = &Controller::getHeadphoneVolumeMute,
     .setMute = &Controller::setHeadphoneVolumeMute,
     .volumeWord = "Headphone Volume",
     .muteWord = "Headphone Mute"},
    {.kind = MixerTaskThread::MicPath,
     .pausesAfterReadBack = true,
     .getVolume = &Controller::getMicVolume,
     .setVolume = &Controller::setMicVolume,
     .getMute = &Controller::getMicVolumeMute,
     .setMute = &Controller::setMicVolumeMute,
     .volumeWord = "Mic Volume",
     .muteWord = "Mic Mute"},
};

// Returns null for a kind without a row, such as NoPath before any value is set, and run then ends
// at once.
const MixerTaskThread::Calls* callsOf(int kind)
{
    for (const MixerTaskThread::Calls& calls : kCalls) {
        if (calls.kind == kind)
            return &calls;
    }
    return nullptr;
}

} // namespace
