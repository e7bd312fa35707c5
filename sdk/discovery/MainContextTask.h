#pragma once

#include <glib.h>

#include <functional>

namespace KYTSDK {

// Runs task later on the thread that iterates context, never on the calling thread, even
// when no thread iterates the context right now (the task then waits for one).
void postToMainContext(GMainContext* context, std::function<void()> task);

// Returns once every task posted to context before the call has run; at once when no loop
// runs on it. Must not be called on the context's own thread.
void drainMainContext(GMainContext* context, bool loopRunning);

}  // namespace KYTSDK
