/*
 * Checks when scheduled faults strike and what a caller of the bench then sees. The first half
 * asks a FaultPlan directly, one onCall per simulated call, and compares which calls get a fault.
 * The second half puts one fault into a bench's own plan, makes a call and compares the result,
 * the events, the elapsed virtual time and the call log. Both halves are driven by tables, so a
 * new schedule or fault kind is a new row.
 */
#include "BenchTestSupport.h"

#include "sim/Bench.h"
#include "sim/FaultPlan.h"
#include "sim/VirtualClock.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

using namespace std::chrono_literals;

namespace {

using SimTest::deviceOf;

const Sim::Fault kTransfer{Sim::FaultKind::TransferFails, 0};
const Sim::Fault kBusy{Sim::FaultKind::Busy, 0};

// One row of the schedule table: arrange adds rules to an empty plan, and failing holds the
// expected outcome call by call. The length of failing also sets how many calls are made.
struct ScheduleCase {
    const char* name;
    std::function<void(Sim::FaultPlan&)> arrange;
    // Which of six calls of kind "xu.get" to device "A" fail.
    std::vector<bool> failing;
};

const ScheduleCase kScheduleCases[] = {
    {"next two", [](Sim::FaultPlan& plan) { plan.failNext("A", "xu.get", 2, kTransfer); },
     {true, true, false, false, false, false}},
    {"third only", [](Sim::FaultPlan& plan) { plan.failCall("A", "xu.get", 3, kTransfer); },
     {false, false, true, false, false, false}},
    {"always", [](Sim::FaultPlan& plan) { plan.failAlways("A", "xu.get", kTransfer); },
     {true, true, true, true, true, true}},
    {"any device", [](Sim::FaultPlan& plan) { plan.failNext(Sim::FaultPlan::kAny, "xu.get", 1, kTransfer); },
     {true, false, false, false, false, false}},
    {"any kind", [](Sim::FaultPlan& plan) { plan.failCall("A", Sim::FaultPlan::kAny, 2, kTransfer); },
     {false, true, false, false, false, false}},
    {"another kind", [](Sim::FaultPlan& plan) { plan.failAlways("A", "xu.set", kTransfer); },
     {false, false, false, false, false, false}},
    {"another device", [](Sim::FaultPlan& plan) { plan.failAlways("B", "xu.get", kTransfer); },
     {false, false, false, false, false, false}},
    {"two rules overlap",
     [](Sim::FaultPlan& plan) {
         // Both rules count from the first call. Call 1 is failed by the first rule but still
         // counts for the second, which therefore strikes on call 4 and not on call 5.
         plan.failNext("A", "xu.get", 1, kTransfer);
         plan.failCall("A", "xu.get", 4, kTransfer);
     },
     {true, false, false, true, false, false}},
    {"cleared", [](Sim::FaultPlan& plan) {
         // Clearing drops even a rule without an end, so no call fails afterwards.
         plan.failAlways("A", "xu.get", kTransfer);
         plan.clear();
     },
     {false, false, false, false, false, false}},
    {"zero count", [](Sim::FaultPlan& plan) { plan.failNext("A", "xu.get", 0, kTransfer); },
     {false, false, false, false, false, false}},
};

TEST(FaultPlan, FailsTheScheduledCalls)
{
    for (const ScheduleCase& scheduleCase : kScheduleCases) {
        SCOPED_TRACE(scheduleCase.name);
        Sim::FaultPlan plan;
        scheduleCase.arrange(plan);
        std::vector<bool> failing;
        // Each onCall stands for one call and moves the counts on, so it must run exactly once per
        // expected entry.
        for (std::size_t call = 0; call < scheduleCase.failing.size(); ++call)
            failing.push_back(plan.onCall("A", "xu.get").has_value());
        EXPECT_EQ(failing, scheduleCase.failing);
    }
}

TEST(FaultPlan, CountsOnlyTheCallsARuleMatches)
{
    Sim::FaultPlan plan;
    // Call numbers start at 1. The calls of another kind and to another device in between must not
    // count, so the fourth call below is the rule's second match.
    plan.failCall("A", "xu.get", 2, kTransfer);
    EXPECT_FALSE(plan.onCall("A", "xu.get"));
    EXPECT_FALSE(plan.onCall("A", "xu.set"));
    EXPECT_FALSE(plan.onCall("B", "xu.get"));
    EXPECT_TRUE(plan.onCall("A", "xu.get"));
}

TEST(FaultPlan, TheFirstRuleAddedChoosesTheFault)
{
    Sim::FaultPlan plan;
    // Both rules match the first call and the older one wins with Busy. Its count of 1 is then
    // used up, so the second call falls through to the rule without an end.
    plan.failNext("A", "xu.get", 1, kBusy);
    plan.failAlways("A", Sim::FaultPlan::kAny, kTransfer);
    EXPECT_EQ(plan.onCall("A", "xu.get")->kind, Sim::FaultKind::Busy);
    EXPECT_EQ(plan.onCall("A", "xu.get")->kind, Sim::FaultKind::TransferFails);
}

// One row per fault: the fault to inject, then what the caller must see. The waited field is the
// virtual time slept during the call, which separates faults that strike at once (0ms) from those
// that first use up the device's 5ms latency.
struct KindCase {
    const char* name;
    Sim::Fault fault;
    Sim::CallStatus status;
    Sim::Bytes reply;
    bool stillPlugged;
    bool handlerRan;
    Sim::VirtualClock::Duration waited;
};

const Sim::Bytes kFullReply{0x10, 0x20, 0x30, 0x40};

// The second number of a fault matters for ShortReply, where it is the count of bytes kept: 3 cuts
// the four-byte reply to 0x10, 0x20, 0x30, while 9 exceeds its length and leaves it whole. The
// handler runs in these two rows alone; the other faults replace its answer.
const KindCase kKindCases[] = {
    {"transfer fails", {Sim::FaultKind::TransferFails, 0}, Sim::CallStatus::TransferFailed, {}, true, false, 0ms},
    {"stops answering", {Sim::FaultKind::StopsAnswering, 0}, Sim::CallStatus::Timeout, {}, true, false, 0ms},
    {"busy", {Sim::FaultKind::Busy, 0}, Sim::CallStatus::Busy, {}, true, false, 5ms},
    {"short reply", {Sim::FaultKind::ShortReply, 3}, Sim::CallStatus::Ok, {0x10, 0x20, 0x30}, true, true, 5ms},
    {"reply already short", {Sim::FaultKind::ShortReply, 9}, Sim::CallStatus::Ok, kFullReply, true, true, 5ms},
    {"unplug mid-command", {Sim::FaultKind::UnplugMidCommand, 0}, Sim::CallStatus::DeviceGone, {}, false, false, 5ms},
};

TEST(BenchFaults, EachFaultKindReachesTheSeamAsTheDeviceWouldShowIt)
{
    for (const KindCase& kindCase : kKindCases) {
        SCOPED_TRACE(kindCase.name);
        // A new clock and bench for each row keep slept time, events and log records from adding
        // up across rows.
        Sim::VirtualClock clock;
        Sim::Bench bench(clock);
        bool handlerRan = false;
        bench.protocols().add(Sim::Family::Vx92, "hid.feature.get", [&](const Sim::CallRequest&) {
            handlerRan = true;
            return Sim::CallResult{Sim::CallStatus::Ok, kFullReply};
        });
        std::vector<Sim::BenchEvent::Kind> events;
        // Subscribing before the plug makes the plug itself the first event, so a device that
        // stays gives 1 event and an unplugged one gives 2.
        bench.subscribe([&](const Sim::BenchEvent& event) { events.push_back(event.kind); });
        Sim::DeviceDescription spec = deviceOf("VX92", "V");
        spec.latency = 5ms;
        ASSERT_TRUE(bench.plug(spec).ok());
        // The shared pointer is taken before the call, because the bench no longer finds the
        // device by its serial after an unplug.
        auto device = bench.device("V");
        bench.faults().failNext("V", "hid.feature.get", 1, kindCase.fault);

        const Sim::CallResult result = bench.call(*device, "hid.feature.get", {0x01, 0x02});
        EXPECT_EQ(result.status, kindCase.status);
        EXPECT_EQ(result.reply, kindCase.reply);
        EXPECT_EQ(bench.device("V") != nullptr, kindCase.stillPlugged);
        EXPECT_EQ(events.size(), kindCase.stillPlugged ? 1u : 2u);
        EXPECT_EQ(handlerRan, kindCase.handlerRan);
        EXPECT_EQ(clock.slept(), kindCase.waited);

        // The log must hold the outcome as the caller saw it, with the shortened or empty reply.
        // It is read before the second call below, which would add a record.
        const auto records = bench.callLog().records();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].request, (Sim::Bytes{0x01, 0x02}));
        EXPECT_EQ(records[0].reply, kindCase.reply);
        EXPECT_EQ(records[0].status, kindCase.status);

        if (kindCase.stillPlugged) {
            // The fault was for one call only.
            EXPECT_EQ(bench.call(*device, "hid.feature.get", {}).reply, kFullReply);
        }
    }
}

}  // namespace
