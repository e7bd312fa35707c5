#pragma once

#include "pages/capture-info/MixerTaskThread.h"

// The write-verify thread of one audio path of the VX48G2 page's mixer.
class VX48G2TaskThread : public MixerTaskThread {
public:
    explicit VX48G2TaskThread(QObject* parent);
};
