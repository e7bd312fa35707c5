/*
 * Passes both calls to InstalledSeam, naming ProgramBackends::processLauncher as the launcher that
 * serves while no test has installed one.
 */
#include "platform/ProcessLauncher.h"

#include "platform/InstalledSeam.h"

ProcessLauncher& ProcessLauncher::current()
{
    return InstalledSeam<ProcessLauncher>::current(&ProgramBackends::processLauncher);
}

void ProcessLauncher::install(ProcessLauncher* launcher)
{
    InstalledSeam<ProcessLauncher>::install(launcher);
}
