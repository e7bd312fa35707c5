/*
 * Keeps the one process-wide environment that new checkers start from.
 */
#include "CheckerEnvironment.h"

#include "LinuxVideoNodeProbe.h"

#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace Vistrel {

namespace {

bool traceRequested()
{
    const char* value = std::getenv("VISTREL_TRACE");
    return value != nullptr && *value != '\0' && std::strcmp(value, "0") != 0;
}

CheckerEnvironment& installedEnvironment()
{
    // Built on first use, so the process id and the trace variable are read then, not at program
    // start.
    static CheckerEnvironment environment = CheckerEnvironment::system();
    return environment;
}

}  // namespace

CheckerEnvironment CheckerEnvironment::system()
{
    return {"/sys", "/dev", "/proc", ::getpid(), std::make_shared<LinuxVideoNodeProbe>(), traceRequested()};
}

void setCheckerEnvironment(CheckerEnvironment environment)
{
    installedEnvironment() = std::move(environment);
}

// The reference follows later setCheckerEnvironment calls; copy the value to keep one state.
const CheckerEnvironment& checkerEnvironment()
{
    return installedEnvironment();
}

}  // namespace Vistrel
