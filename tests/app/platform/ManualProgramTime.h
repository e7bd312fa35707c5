#pragma once

#include "platform/ProgramTime.h"

#include "sim/VirtualClock.h"

#include <QList>
#include <QPointer>

// The program's time in virtual time: nothing fires and no pause ends until advance() moves
// the time past its end. Its clock can pace a bench too, so that the program and the bench's
// devices share one time. Installs itself for its lifetime.
class ManualProgramTime : public ProgramTime {
public:
    ManualProgramTime();
    ~ManualProgramTime() override;

    TimePoint now() const override;
    QObject* startSingleShot(int ms, QObject* context, std::function<void()> action) override;
    // Blocks the calling thread until advance() has moved the time past the pause's end.
    void pause(int ms) override;
    // The GUI thread cannot wait for advance(): the time moves on by ms at once, and the waits
    // that end meanwhile run at the next advance(), as they would once the thread is free.
    void block(int ms) override;
    bool pauseUnlessStopped(int ms, const std::atomic<bool>& stop) override;
    void wakePauses() override;

    // Moves the time on by ms, running every wait that ends on the way, in order of its end.
    void advance(int ms);
    // Waits started and neither fired nor cancelled; with a context, only those it started
    // (not those of the page timers it owns).
    int pending(const QObject* context = nullptr) const;
    Sim::VirtualClock& clock() { return m_clock; }

private:
    struct Wait {
        Sim::VirtualClock::TimePoint end;
        QPointer<QObject> handle;
        const QObject* context;  // only compared, never used
        std::function<void()> action;
    };

    Sim::VirtualClock m_clock{Sim::VirtualClock::Mode::Manual};
    QList<Wait> m_waits;
};
