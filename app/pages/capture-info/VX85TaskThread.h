#pragma once

#include "pages/capture-info/MixerTaskThread.h"

// The write-verify thread of one audio path of the VX85 page's mixer.
class VX85TaskThread : public MixerTaskThread {
public:
    explicit VX85TaskThread(QObject* parent);
};
