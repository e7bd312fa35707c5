#pragma once

#include "pages/capture-info/MixerTaskThread.h"

// The VX29 page's headphone thread: it writes the mute and then the volume, waits 200 ms, and
// ends once the device reports both. The page starts it after each change.
class VX29TaskThread : public MixerTaskThread {
public:
    explicit VX29TaskThread(QObject* parent);

    void setVolume(const int& volume);
    void setMute(bool mute);
};
