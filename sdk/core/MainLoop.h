#pragma once

#include <glib.h>

#include <thread>

namespace KYTSDK {

// The SDK's own GLib main loop. It runs on a private main context, pushed as thread-default
// in its own thread, because the application's GUI thread iterates GLib's default context:
// anything the SDK schedules must never run on the caller's thread.
class MainLoop {
public:
    // Created once per process and never freed: watches attached to it outlive a stop.
    static GMainContext* context();

    // Starts the loop thread; returns once the loop exists, so that a stop right after
    // always finds it. Does nothing when the loop already runs.
    static void start();
    // Quits the loop and joins its thread. Must not be called from the loop thread.
    static void stop();

    static bool isRunning();
    static std::thread::id threadId();
};

}  // namespace KYTSDK
