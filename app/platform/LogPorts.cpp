/*
 * Gives callers the installed port list, or the one in ProgramBackends otherwise.
 */
#include "platform/LogPorts.h"

#include "platform/InstalledSeam.h"

LogPorts& LogPorts::current()
{
    return InstalledSeam<LogPorts>::current(&ProgramBackends::logPorts);
}

void LogPorts::install(LogPorts* ports)
{
    InstalledSeam<LogPorts>::install(ports);
}
