#pragma once

#include <QObject>

#include <atomic>
#include <chrono>
#include <functional>

// Every wait of the program goes through the current ProgramTime, so that tests run them in
// virtual time: single shots (debounce, busy windows, delayed prompts), the page timers built
// on them (PageTimer) and the pauses inside page threads. Backends: LinuxProgramTime,
// SimProgramTime (the bench's clock).
class ProgramTime {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~ProgramTime() = default;

    // The monotonic time, for measurements of a page thread; from any thread.
    virtual TimePoint now() const = 0;

    // Runs action on context's thread once ms have passed. The returned object is a child of
    // context: deleting it first cancels the wait; it deletes itself later once it has fired.
    // Call from context's thread.
    virtual QObject* startSingleShot(int ms, QObject* context, std::function<void()> action) = 0;
    // Blocks the calling thread (a page's worker, never the GUI thread) for ms.
    virtual void pause(int ms) = 0;
    // Holds the GUI thread for ms without handling events: the pacing of the pages that write
    // to their device on the GUI thread. Waits that end meanwhile run once events flow again.
    virtual void block(int ms) = 0;
    // A pause that a stop request cuts short: returns false, at once, once stop is set and
    // wakePauses has been called after it; true when the full time has passed.
    virtual bool pauseUnlessStopped(int ms, const std::atomic<bool>& stop) = 0;
    // Wakes every pause waiting in pauseUnlessStopped, so that those whose stop is set end.
    virtual void wakePauses() = 0;

    static ProgramTime& current();
    // Tests: null returns to the backend chosen at program start. The caller keeps ownership.
    static void install(ProgramTime* time);
};
