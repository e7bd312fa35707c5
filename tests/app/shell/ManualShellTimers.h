#pragma once

#include "shell/ShellTimers.h"

#include <QList>
#include <QPointer>

// Shell timers in virtual time: nothing fires until advance() moves the time past a wait's
// end. Installs itself for its lifetime.
class ManualShellTimers : public ShellTimers {
public:
    ManualShellTimers();
    ~ManualShellTimers() override;

    QObject* startSingleShot(int ms, QObject* context, std::function<void()> action) override;

    // Moves the time on by ms, running every wait that ends on the way, in order of its end.
    void advance(int ms);
    // Waits started and neither fired nor cancelled.
    int pending() const;

private:
    struct Wait {
        qint64 dueMs;
        QPointer<QObject> handle;
        std::function<void()> action;
    };

    qint64 m_nowMs = 0;
    QList<Wait> m_waits;
};
