#pragma once

#include "platform/ProgramTime.h"

#include "shared/Clock.h"

#include <QPointer>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

// The program's time for a screenshot run, and the clock the bench's video streams wait on.
// A thread that opens a video reader (a throughput meter's) runs on a time of its own from then
// on, which moves by exactly what its stream waits: a meter's byte rate is then the stream's
// own, however loaded the machine is. Each such wait is also waited on the real clock, so the
// run keeps its pace. Every other thread, and every wait, is the program's time as it was; the
// one-off waits (a page's start delay, a dialog's first read) are kept track of, so that a
// picture can be taken once they have run. It stands in for the program's time while it lives.
class FramePacedTime : public ProgramTime, public KYTSDK::Platform::Clock {
public:
    using ProgramTime::TimePoint;

    explicit FramePacedTime(ProgramTime& program);
    ~FramePacedTime() override;
    FramePacedTime(const FramePacedTime&) = delete;
    FramePacedTime& operator=(const FramePacedTime&) = delete;

    // From now on the calling thread runs on its own time.
    static void paceThisThread();
    // Whether a wait started for owner, or for an object below it, is still to run; the
    // periods of the page timers, which never end, do not count.
    bool oneOffWaitsPending(const QObject& owner) const;

    TimePoint now() const override;
    void sleepFor(Duration duration) override;

    QObject* startSingleShot(int ms, QObject* context, std::function<void()> action) override;
    void pause(int ms) override;
    void block(int ms) override;
    bool pauseUnlessStopped(int ms, const std::atomic<bool>& stop) override;
    void wakePauses() override;

private:
    struct OneOffWait {
        QPointer<QObject> wait;  // gone once cancelled
        QPointer<QObject> context;
        std::shared_ptr<std::atomic<bool>> ran;
    };

    ProgramTime& m_program;
    mutable std::mutex m_mutex;
    std::vector<OneOffWait> m_waits;
};
