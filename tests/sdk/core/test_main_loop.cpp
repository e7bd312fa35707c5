/*
 * Checks the loop thread that serves the SDK's private GLib context, and the helpers that post,
 * run and drain tasks on it. The loop is static state shared by all tests here, so each test stops
 * it before it ends; the last one depends on that, as it begins with no loop running. Tasks
 * capture locals by reference, so a test has to know that a task has finished or been dropped
 * before those locals go out of scope.
 */
#include "core/MainLoop.h"

#include "SdkThreadProbe.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

TEST(MainLoop, ContextIsPrivateAndStableAcrossRestarts)
{
    // Taken before the first start: the context exists without a running loop and has to outlive
    // each run.
    GMainContext* const first = KYTSDK::MainLoop::context();
    EXPECT_NE(first, g_main_context_default());
    KYTSDK::MainLoop::start();
    KYTSDK::MainLoop::stop();
    EXPECT_EQ(KYTSDK::MainLoop::context(), first);
}

TEST(MainLoop, SourcesRunOnTheLoopThreadEvenWhileTheCallerRunsTheDefaultContext)
{
    // The caller iterates GLib's default context, as Qt's GUI thread does.
    std::atomic<bool> callerLoopRunning{true};
    std::thread caller([&] {
        // A null context means GLib's default one, and FALSE keeps the call from blocking, so the
        // thread notices the cleared flag soon.
        while (callerLoopRunning)
            g_main_context_iteration(nullptr, FALSE);
    });

    KYTSDK::MainLoop::start();
    const std::thread::id loopThread = KYTSDK::MainLoop::threadId();
    EXPECT_EQ(threadOfSdkSource(), loopThread);
    EXPECT_NE(loopThread, caller.get_id());
    EXPECT_NE(loopThread, std::this_thread::get_id());
    KYTSDK::MainLoop::stop();

    callerLoopRunning = false;
    caller.join();
}

TEST(MainLoop, StopRightAfterStartEndsTheLoop)
{
    // Repeated to give the race between a loop thread still starting up and the stop several
    // chances to show.
    for (int round = 0; round < 20; ++round) {
        KYTSDK::MainLoop::start();
        EXPECT_TRUE(KYTSDK::MainLoop::isRunning());
        KYTSDK::MainLoop::stop();
        EXPECT_FALSE(KYTSDK::MainLoop::isRunning());
    }
}

TEST(MainLoop, StopWithoutStartAndSecondStartAreHarmless)
{
    KYTSDK::MainLoop::stop();
    KYTSDK::MainLoop::start();
    const std::thread::id first = KYTSDK::MainLoop::threadId();
    KYTSDK::MainLoop::start();
    EXPECT_EQ(KYTSDK::MainLoop::threadId(), first);
    KYTSDK::MainLoop::stop();
}

namespace {

using namespace std::chrono_literals;

// Holds the loop thread inside one task until released; goes only once that task has left, as
// the task reads this object until it returns.
class StuckLoop {
public:
    // Returns only once the loop thread is inside the task, so a caller can rely on the loop being
    // blocked. Needs a running loop, and must not be used on the loop thread, which would wait for
    // itself.
    StuckLoop()
    {
        KYTSDK::postToMainContext(KYTSDK::MainLoop::context(), [this] {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_entered = true;
            m_changed.notify_all();
            m_changed.wait(lock, [this] { return m_released; });
            m_left = true;
            // Notified with the lock held: the destructor cannot return from its wait until the
            // task unlocks, so the condition variable still exists during this call.
            m_changed.notify_all();
        });
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_entered; });
    }
    ~StuckLoop()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_left; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    // Set in the order entered, released, left, and accessed only under m_mutex.
    bool m_entered = false;
    bool m_released = false;
    bool m_left = false;
};

}  // namespace

TEST(MainContextTask, DrainFromTheLoopThreadIsRefusedInsteadOfWaitingForItself)
{
    KYTSDK::MainLoop::start();
    GMainContext* const context = KYTSDK::MainLoop::context();
    std::optional<bool> drainedOnLoop;
    KYTSDK::postToMainContext(context, [&] { drainedOnLoop = KYTSDK::drainMainContext(context, 10s); });
    // Success means the task posted before it has run, so its result can be read. The optional
    // tells a refused drain (false) from a task that never ran (empty).
    EXPECT_TRUE(KYTSDK::drainMainContext(context, 10s));
    EXPECT_EQ(drainedOnLoop, std::optional<bool>(false));
    KYTSDK::MainLoop::stop();
}

TEST(MainContextTask, DrainOfAStuckLoopEndsAtItsBound)
{
    KYTSDK::MainLoop::start();
    {
        // Scoped so that the loop is released before the next drain, which must succeed again.
        StuckLoop stuck;
        EXPECT_FALSE(KYTSDK::drainMainContext(KYTSDK::MainLoop::context(), 20ms));
    }
    EXPECT_TRUE(KYTSDK::drainMainContext(KYTSDK::MainLoop::context(), 10s));
    KYTSDK::MainLoop::stop();
}

TEST(MainContextTask, RunsOnTheLoopThreadOrAtOnceWhenNoLoopRuns)
{
    GMainContext* const context = KYTSDK::MainLoop::context();
    std::thread::id ranOn;
    // With no loop running, the task runs on the calling thread before the call returns.
    EXPECT_TRUE(KYTSDK::runOnMainContext(context, [&] { ranOn = std::this_thread::get_id(); }, 10s));
    EXPECT_EQ(ranOn, std::this_thread::get_id());

    KYTSDK::MainLoop::start();
    EXPECT_TRUE(KYTSDK::runOnMainContext(context, [&] { ranOn = std::this_thread::get_id(); }, 10s));
    EXPECT_EQ(ranOn, KYTSDK::MainLoop::threadId());
    // A task that cannot run in time is dropped, not run later.
    bool late = false;
    {
        StuckLoop stuck;
        EXPECT_FALSE(KYTSDK::runOnMainContext(context, [&] { late = true; }, 20ms));
    }
    // Gives the loop, now released, the chance to run anything still queued; only then does an
    // unset flag prove that the task was dropped.
    EXPECT_TRUE(KYTSDK::drainMainContext(context, 10s));
    EXPECT_FALSE(late);
    KYTSDK::MainLoop::stop();
}
