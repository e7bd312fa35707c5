#include "sim/VirtualClock.h"

#include <gtest/gtest.h>

#include <thread>

using namespace std::chrono_literals;

TEST(VirtualClock, AutoAdvanceMovesTimeBySleeps)
{
    Sim::VirtualClock clock;
    const auto start = clock.now();
    clock.sleepFor(200ms);
    clock.sleepFor(50ms);
    EXPECT_EQ(clock.now() - start, 250ms);
    EXPECT_EQ(clock.slept(), 250ms);
}

TEST(VirtualClock, ManualSleeperWakesOnlyPastItsDeadline)
{
    Sim::VirtualClock clock(Sim::VirtualClock::Mode::Manual);
    bool woke = false;
    std::thread sleeper([&] {
        clock.sleepFor(200ms);
        woke = true;
    });
    clock.waitForSleepers(1);
    clock.advance(199ms);
    EXPECT_EQ(clock.sleepers(), 1);
    clock.advance(1ms);
    sleeper.join();
    EXPECT_TRUE(woke);
    EXPECT_EQ(clock.sleepers(), 0);
}
