#include "sim/VirtualClock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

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

// Alarms ring in order of their times as the time passes them, whether a test moves it or a
// sleep does, and a cancelled one never rings.
TEST(VirtualClock, AlarmsRingInOrderOfTheirTimesAsTimePassesThem)
{
    Sim::VirtualClock clock;
    const auto start = clock.now();
    std::vector<std::string> rung;
    clock.setAlarm(start + 300ms, [&] { rung.push_back("late"); });
    clock.setAlarm(start + 100ms, [&] { rung.push_back("first"); });
    clock.setAlarm(start + 100ms, [&] { rung.push_back("second"); });
    const auto cancelled = clock.setAlarm(start + 200ms, [&] { rung.push_back("cancelled"); });
    clock.cancelAlarm(cancelled);
    clock.advance(99ms);
    EXPECT_TRUE(rung.empty());
    clock.sleepFor(1ms);
    EXPECT_EQ(rung, (std::vector<std::string>{"first", "second"}));
    clock.advance(500ms);
    EXPECT_EQ(rung, (std::vector<std::string>{"first", "second", "late"}));
}

// An alarm's action may set another alarm and move the time itself; what comes due meanwhile
// rings after it, on the same thread.
TEST(VirtualClock, AnAlarmMaySetAnotherAndMoveTheTime)
{
    Sim::VirtualClock clock;
    std::vector<std::string> rung;
    clock.setAlarm(clock.now() + 10ms, [&] {
        rung.push_back("outer");
        clock.setAlarm(clock.now() + 5ms, [&] { rung.push_back("inner"); });
        clock.sleepFor(5ms);
        rung.push_back("outer done");
    });
    clock.advance(10ms);
    EXPECT_EQ(rung, (std::vector<std::string>{"outer", "outer done", "inner"}));
}

// cancelAlarm waits for an action that runs on another thread.
TEST(VirtualClock, CancellingARingingAlarmWaitsForItsAction)
{
    Sim::VirtualClock clock(Sim::VirtualClock::Mode::Manual);
    std::atomic<bool> entered{false};
    std::atomic<bool> release{false};
    std::atomic<bool> finished{false};
    const auto id = clock.setAlarm(clock.now() + 1ms, [&] {
        entered = true;
        while (!release)
            std::this_thread::yield();
        finished = true;
    });
    std::thread mover([&] { clock.advance(1ms); });
    while (!entered)
        std::this_thread::yield();
    std::thread canceller([&] {
        clock.cancelAlarm(id);
        EXPECT_TRUE(finished);
    });
    release = true;
    canceller.join();
    mover.join();
}
