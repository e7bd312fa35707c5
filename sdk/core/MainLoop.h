#pragma once

#include <glib.h>

#include <chrono>
#include <functional>
#include <thread>

namespace KYTSDK {

// The SDK's own GLib main loop. It runs on a private main context, pushed as thread-default
// in its own thread, because the application's GUI thread iterates GLib's default context:
// anything the SDK schedules must never run on the caller's thread.
class MainLoop {
public:
    // Created once per process and never freed: watches attached to it outlive a stop.
    static GMainContext* context();

    // Starts the loop thread; returns once the loop exists and its thread holds the context, so
    // that a stop right after always finds it and other threads see the context taken. Does
    // nothing when the loop already runs.
    static void start();
    // Quits the loop and joins its thread. Must not be called from the loop thread.
    static void stop();

    static bool isRunning();
    static std::thread::id threadId();
};

// Runs task later on the thread that iterates context, never on the calling thread, even
// when no thread iterates the context right now (the task then waits for one).
void postToMainContext(GMainContext* context, std::function<void()> task);

// Runs task on the thread that iterates context and returns true once it has run. When no
// other thread iterates context (or the caller is that thread), it runs at once on the calling
// thread, where it cannot meet a dispatch of the context. False when bound passes before the
// task begins; it is then dropped, never run later.
bool runOnMainContext(GMainContext* context, std::function<void()> task, std::chrono::milliseconds bound);

// Returns true once every task posted to context before the call has run, at once when no
// thread iterates it. False when called on the context's own thread (it would wait for itself)
// or when the loop has not come round within bound.
bool drainMainContext(GMainContext* context, std::chrono::milliseconds bound);

}  // namespace KYTSDK
