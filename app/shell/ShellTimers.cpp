/*
 * Keeps one process-wide pointer that decides which timers current() hands out.
 */
#include "shell/ShellTimers.h"

#include "shell/QtShellTimers.h"

namespace {

ShellTimers*& installedTimers()
{
    static ShellTimers* timers = nullptr;
    return timers;
}

} // namespace

ShellTimers& ShellTimers::current()
{
    static QtShellTimers qtTimers;
    // Looked up on each call, so install() affects only later waits.
    ShellTimers* installed = installedTimers();
    return installed ? *installed : qtTimers;
}

void ShellTimers::install(ShellTimers* timers)
{
    installedTimers() = timers;
}
