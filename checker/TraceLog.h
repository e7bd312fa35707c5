#pragma once

namespace Vistrel {

// Diagnostic lines of the checker, "[CVistrel]..." formats. Off unless switched on: the host's
// standard output is never written to, and the trace goes to standard error.
void setTraceEnabled(bool enabled);

void traceLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace Vistrel
