/*
 * Writes printf-style lines to standard error, behind one process-wide flag that starts off.
 */
#include "TraceLog.h"

#include <cstdarg>
#include <cstdio>

namespace Vistrel {

namespace {

bool traceEnabled = false;

}  // namespace

void setTraceEnabled(bool enabled)
{
    traceEnabled = enabled;
}

void traceLog(const char* format, ...)
{
    // Tested before any formatting, so a disabled trace costs little.
    if (!traceEnabled) {
        return;
    }
    std::va_list arguments;
    va_start(arguments, format);
    std::vfprintf(stderr, format, arguments);
    va_end(arguments);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

}  // namespace Vistrel
