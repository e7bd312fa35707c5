#pragma once

#include "platform/ProgramTime.h"

#include "shared/Clock.h"

#include <QList>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace Sim {
class Bench;
}

// The program's time on the bench's clock, the one the bench's devices answer on: a wait ends
// once that clock has passed its end, and a page thread's pause sleeps on it. Each wait's
// timer looks at the clock when the real time it would take has passed and again later while
// the clock has not got there (a virtual clock moved on by a test).
class SimProgramTime : public ProgramTime {
public:
    explicit SimProgramTime(std::shared_ptr<Sim::Bench> bench);

    TimePoint now() const override;
    QObject* startSingleShot(int ms, QObject* context, std::function<void()> action) override;
    void pause(int ms) override;
    void block(int ms) override;
    // Sleeps on the bench's clock in short steps, testing stop between them: the bench's clock
    // cannot be woken.
    bool pauseUnlessStopped(int ms, const std::atomic<bool>& stop) override;
    void wakePauses() override;

    // Runs now, in order of their ends, the waits whose end the clock has passed, without
    // waiting for their timers to look (for a clock that a test moves).
    void runDue();

private:
    struct Wait {
        QPointer<QTimer> timer;
        KYTSDK::Platform::Clock::TimePoint end;
        std::function<void()> action;
    };

    KYTSDK::Platform::Clock& clock() const;
    void look(QTimer* timer);
    void fire(const Wait& wait);

    std::shared_ptr<Sim::Bench> m_bench;
    QList<Wait> m_waits;
};
