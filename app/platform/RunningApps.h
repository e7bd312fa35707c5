#pragma once

#include <QString>

// Whether a program runs on this machine, for the checks that ask the user to close a
// streaming or recording program first. Backends: LinuxRunningApps, SimRunningApps.
class RunningApps {
public:
    virtual ~RunningApps() = default;

    // True when a running process has exactly this name (case counts).
    virtual bool isRunning(const QString& name) const = 0;

    static RunningApps& current();
    // Tests: null returns to the backend chosen at program start. The caller keeps ownership.
    static void install(RunningApps* apps);
};
