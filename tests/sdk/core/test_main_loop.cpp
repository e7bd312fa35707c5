#include "core/MainLoop.h"

#include "SdkThreadProbe.h"

#include <gtest/gtest.h>

#include <atomic>

TEST(MainLoop, ContextIsPrivateAndStableAcrossRestarts)
{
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
