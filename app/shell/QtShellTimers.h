#pragma once

#include "shell/ShellTimers.h"

// ShellTimers on QTimer: real time, delivered by the context's event loop.
class QtShellTimers : public ShellTimers {
public:
    QObject* startSingleShot(int ms, QObject* context, std::function<void()> action) override;
};
