/*
 * Serves the clock through InstalledSeam, with ProgramBackends::time as the one used unless a test
 * installs its own.
 */
#include "platform/ProgramTime.h"

#include "platform/InstalledSeam.h"

ProgramTime& ProgramTime::current()
{
    return InstalledSeam<ProgramTime>::current(&ProgramBackends::time);
}

void ProgramTime::install(ProgramTime* time)
{
    InstalledSeam<ProgramTime>::install(time);
}
