#pragma once

#include "platform/ProgramTime.h"

// Real time: QTimer, delivered by the context's event loop, and the thread's own sleep.
class LinuxProgramTime : public ProgramTime {
public:
    QObject* startSingleShot(int ms, QObject* context, std::function<void()> action) override;
    void pause(int ms) override;
};
