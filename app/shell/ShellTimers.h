#pragma once

#include <QObject>

#include <functional>

// Every wait of the shell's windows (debounce, busy windows, delayed prompts) goes through
// the installed ShellTimers, so that tests can run them in virtual time.
class ShellTimers {
public:
    virtual ~ShellTimers() = default;

    // Runs action on context's thread once ms have passed. The returned object is a child of
    // context: deleting it first cancels the wait; it deletes itself later once it has fired.
    virtual QObject* startSingleShot(int ms, QObject* context, std::function<void()> action) = 0;

    // The installed timers; Qt's own timers unless a test installed others.
    static ShellTimers& current();
    // Null returns to Qt's timers. The caller keeps ownership.
    static void install(ShellTimers* timers);
};
