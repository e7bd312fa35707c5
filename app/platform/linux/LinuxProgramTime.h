#pragma once

#include "platform/ProgramTime.h"

#include <condition_variable>
#include <mutex>

// Real time: QTimer, delivered by the context's event loop, and the thread's own sleep.
class LinuxProgramTime : public ProgramTime {
public:
    TimePoint now() const override;
    QObject* startSingleShot(int ms, QObject* context, std::function<void()> action) override;
    void pause(int ms) override;
    void block(int ms) override;
    bool pauseUnlessStopped(int ms, const std::atomic<bool>& stop) override;
    void wakePauses() override;

private:
    std::mutex m_mutex;
    std::condition_variable m_woken;
};
