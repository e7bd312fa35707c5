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
