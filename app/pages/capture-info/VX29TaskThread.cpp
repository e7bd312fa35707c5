#include "pages/capture-info/VX29TaskThread.h"

namespace {

// The device reports a pair once it holds it; the headphone needs no settling after the read.
constexpr int kMatchesToConfirm = 1;

} // namespace

VX29TaskThread::VX29TaskThread(QObject* parent)
    : MixerTaskThread(parent, Confirmation{kMatchesToConfirm, true, false})
{
}

void VX29TaskThread::setVolume(const int& volume)
{
    setHeadphoneVolumeTask(volume);
}

void VX29TaskThread::setMute(bool mute)
{
    setHeadphoneMuteTask(mute);
}
