/*
 * Resolves the process check through InstalledSeam, falling back on ProgramBackends::runningApps
 * when no test has installed another.
 */
#include "platform/RunningApps.h"

#include "platform/InstalledSeam.h"

RunningApps& RunningApps::current()
{
    return InstalledSeam<RunningApps>::current(&ProgramBackends::runningApps);
}

void RunningApps::install(RunningApps* apps)
{
    InstalledSeam<RunningApps>::install(apps);
}
