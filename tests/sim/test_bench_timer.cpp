#include "LongWait.h"

#include "sim/BenchTimer.h"
#include "sim/VirtualClock.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

using namespace std::chrono_literals;

// On the real clock an action due now runs on the timer's own thread; one far off is dropped
// when the timer goes, without waiting for its time.
TEST(BenchTimer, OnTheRealClockItsThreadRunsWhatIsDue)
{
    std::promise<std::thread::id> ran;
    {
        Sim::BenchTimer timer(KYTSDK::Platform::Clock::system());
        timer.after(0ms, [&] { ran.set_value(std::this_thread::get_id()); });
        timer.after(24h, [] { ADD_FAILURE() << "an action far off ran"; });
        const std::thread::id thread = ran.get_future().get();
        EXPECT_NE(thread, std::this_thread::get_id());
    }
}

// A drop while the timer's thread waits for an action far off frees what it waits for; an
// action taken after it still runs. Repeated, so that the drop meets the wait (the address
// sanitizer then sees any read of the freed entry).
TEST(BenchTimer, OnTheRealClockActionsAfterADropStillRun)
{
    Sim::BenchTimer timer(KYTSDK::Platform::Clock::system());
    for (int round = 0; round < 50; ++round) {
        std::promise<void> first;
        std::promise<void> second;
        timer.after(0ms, [&] { first.set_value(); });
        timer.after(24h, [] { ADD_FAILURE() << "a dropped action ran"; });
        first.get_future().get();
        timer.dropPending();
        timer.after(0ms, [&] { second.set_value(); });
        ASSERT_EQ(second.get_future().wait_for(std::chrono::milliseconds(kLongWaitMs)), std::future_status::ready) << "round " << round;
    }
}

// On a virtual clock actions run as the time passes them, on the thread that moves it.
TEST(BenchTimer, OnAVirtualClockActionsRunAsTimePassesThem)
{
    Sim::VirtualClock clock;
    Sim::BenchTimer timer(clock);
    std::thread::id thread;
    int runs = 0;
    timer.after(100ms, [&] {
        ++runs;
        thread = std::this_thread::get_id();
    });
    clock.advance(99ms);
    EXPECT_EQ(runs, 0);
    clock.advance(1ms);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(thread, std::this_thread::get_id());
    clock.advance(1s);
    EXPECT_EQ(runs, 1);
}

// A timer that goes before its actions are due leaves nothing behind on a clock that goes on.
TEST(BenchTimer, ActionsOfAGoneTimerNeverRun)
{
    Sim::VirtualClock clock;
    bool ran = false;
    {
        Sim::BenchTimer timer(clock);
        timer.after(10ms, [&] { ran = true; });
    }
    clock.advance(1s);
    EXPECT_FALSE(ran);
}
