/*
 * Exercises the simulated bench: plugging and unplugging, events to subscribers, state defaults,
 * and protocol calls with their log and latency. A test describes a device, plugs it, fetches it
 * by serial and sends calls through the bench, which picks the handler by the device's family and
 * the call kind. BenchTest runs on a clock that gets through latencies without help, while
 * ManualClockBenchTest has to advance its clock by hand and so makes its calls on a second thread.
 */
#include "BenchTestSupport.h"

#include "sim/Bench.h"
#include "sim/VirtualClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace std::chrono_literals;

namespace {

using SimTest::deviceOf;

class BenchTest : public ::testing::Test {
protected:
    // Has to run before the first plug whose event a test wants to see. Only the kind and the
    // serial are kept, so events compare as plain pairs even after a device has gone.
    void recordEvents()
    {
        m_bench.subscribe([this](const Sim::BenchEvent& event) {
            m_events.emplace_back(event.kind, event.device->serial());
        });
    }

    // Answers an "echo" call with the request bytes reversed.
    void addEchoHandler(Sim::Family family)
    {
        // Reversing the bytes makes reply and request differ, so a log that mixed up the two would
        // be noticed.
        m_bench.protocols().add(family, "echo", [](const Sim::CallRequest& request) {
            return Sim::CallResult{Sim::CallStatus::Ok, Sim::Bytes(request.data.rbegin(), request.data.rend())};
        });
    }

    // The bench is built on this clock, so the clock is declared first: it is then constructed
    // before the bench and destroyed after it.
    Sim::VirtualClock m_clock;
    Sim::Bench m_bench{m_clock};
    // Filled by the listener without a lock, which suits tests that plug from a single thread.
    std::vector<std::pair<Sim::BenchEvent::Kind, std::string>> m_events;
};

using Kind = Sim::BenchEvent::Kind;

TEST_F(BenchTest, PlugAndUnplugReachListenersInOrder)
{
    recordEvents();
    ASSERT_TRUE(m_bench.plug(deviceOf("VX48G2", "A")).ok());
    ASSERT_TRUE(m_bench.plug(deviceOf("KM89", "B")).ok());
    ASSERT_TRUE(m_bench.unplug("A").ok());

    using Events = std::vector<std::pair<Kind, std::string>>;
    EXPECT_EQ(m_events, (Events{{Kind::Plugged, "A"}, {Kind::Plugged, "B"}, {Kind::Unplugged, "A"}}));
    ASSERT_EQ(m_bench.devices().size(), 1u);
    EXPECT_EQ(m_bench.devices().front()->serial(), "B");
    // A serial that is not plugged gives null, so callers have to check before they dereference.
    EXPECT_EQ(m_bench.device("A"), nullptr);
}

TEST_F(BenchTest, CallKindsNameWhatOneFamilyAnswers)
{
    addEchoHandler(Sim::Family::Microphone);
    const std::vector<std::string> microphone = m_bench.protocols().callKinds(Sim::Family::Microphone);
    EXPECT_NE(std::find(microphone.begin(), microphone.end(), "echo"), microphone.end());
    EXPECT_TRUE(std::is_sorted(microphone.begin(), microphone.end()));
    const std::vector<std::string> card = m_bench.protocols().callKinds(Sim::Family::Pcie);
    EXPECT_EQ(std::find(card.begin(), card.end(), "echo"), card.end());
    // No test code added this kind: a family's list holds the bench's own handlers besides the
    // ones registered later.
    EXPECT_NE(std::find(card.begin(), card.end(), "ks.property.get"), card.end());
}

TEST_F(BenchTest, RefusesADuplicateSerialAndAnUnknownUnplug)
{
    recordEvents();
    ASSERT_TRUE(m_bench.plug(deviceOf("VX48G2", "A")).ok());
    EXPECT_EQ(m_bench.plug(deviceOf("KM89", "A")).message(), "serial \"A\" is already plugged");
    EXPECT_EQ(m_bench.unplug("Z").message(), "no device with serial \"Z\" is plugged");
    // The refused plug must leave the first device in place and send no event, so the one event
    // counted below is that of the first plug.
    EXPECT_EQ(m_bench.device("A")->model().name, "VX48G2");
    EXPECT_EQ(m_events.size(), 1u);
}

TEST_F(BenchTest, UnsubscribedListenerHearsNothing)
{
    int heard = 0;
    const auto id = m_bench.subscribe([&](const Sim::BenchEvent&) { ++heard; });
    ASSERT_TRUE(m_bench.plug(deviceOf("HZ40", "M")).ok());
    m_bench.unsubscribe(id);
    ASSERT_TRUE(m_bench.unplug("M").ok());
    EXPECT_EQ(heard, 1);
}

TEST_F(BenchTest, ListenerMayUseTheBench)
{
    std::vector<std::size_t> seen;
    // Declared before the listener and captured by reference, because the id is known only once
    // subscribe has returned, and the listener needs it later.
    Sim::Bench::SubscriptionId id = 0;
    // The listener calls back into the bench and removes itself while it is being notified. A
    // bench that held a plain mutex during delivery would deadlock here.
    id = m_bench.subscribe([&](const Sim::BenchEvent&) {
        seen.push_back(m_bench.devices().size());
        m_bench.unsubscribe(id);
    });
    ASSERT_TRUE(m_bench.plug(deviceOf("HZ40", "M")).ok());
    ASSERT_TRUE(m_bench.plug(deviceOf("HZ45", "N")).ok());
    // One entry of value 1: the device is already listed when its event arrives, and the second
    // plug is no longer heard.
    EXPECT_EQ(seen, std::vector<std::size_t>{1});
}

TEST_F(BenchTest, PlugAndUnplugFromManyThreads)
{
    // Four threads plug at once and the listener may run on more than one of them, so the counters
    // are atomic.
    std::atomic<int> plugged{0};
    std::atomic<int> unplugged{0};
    m_bench.subscribe([&](const Sim::BenchEvent& event) {
        ++(event.kind == Kind::Plugged ? plugged : unplugged);
    });
    constexpr int kThreads = 4;
    constexpr int kRounds = 200;
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&, thread] {
            // Each thread keeps to its own serial, so no plug can be refused as a duplicate. 4
            // threads of 200 rounds must give 800 events of each kind.
            const std::string serial = "S" + std::to_string(thread);
            for (int round = 0; round < kRounds; ++round) {
                EXPECT_TRUE(m_bench.plug(deviceOf("KM63", serial)).ok());
                EXPECT_TRUE(m_bench.unplug(serial).ok());
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(plugged, kThreads * kRounds);
    EXPECT_EQ(unplugged, kThreads * kRounds);
    EXPECT_TRUE(m_bench.devices().empty());
}

TEST(BenchDefaults, UnsetStateTakesTheFamilyThenTheModelDefaults)
{
    Sim::ModelDefaults defaults;
    defaults.setFamilyDefaults(Sim::Family::Realtek,
                               {{"hdcpMode", true}, {"volumes", {{"hdmi", 100}, {"lineIn", 100}}}});
    // This layer names only lineIn, to show that nested objects are merged key by key and hdmi
    // survives from the family layer.
    defaults.setModelDefaults(*Sim::ModelCatalog::findByName("VX48G2"), {{"volumes", {{"lineIn", 50}}}});
    Sim::VirtualClock clock;
    Sim::Bench bench(clock, defaults);

    Sim::DeviceDescription spec = deviceOf("VX48G2", "A");
    spec.state = {{"volumes", {{"hdmi", 20}}}, {"lighting", {{"pattern", 2}}}};
    ASSERT_TRUE(bench.plug(spec).ok());
    ASSERT_TRUE(bench.plug(deviceOf("VX19", "B")).ok());
    ASSERT_TRUE(bench.plug(deviceOf("KM89", "C")).ok());

    // hdcpMode comes from the family, lineIn goes from 100 to the model's 50, hdmi goes from 100
    // to the 20 of the description, and lighting exists in the description alone.
    const nlohmann::json expected = {{"hdcpMode", true},
                                     {"volumes", {{"hdmi", 20}, {"lineIn", 50}}},
                                     {"lighting", {{"pattern", 2}}}};
    EXPECT_EQ(bench.device("A")->state(), expected);
    // Same family, no model layer of its own.
    EXPECT_EQ(bench.device("B")->state(), nlohmann::json({{"hdcpMode", true}, {"volumes", {{"hdmi", 100}, {"lineIn", 100}}}}));
    // KM89 is of another family, for which no defaults were set; its state is then an empty object
    // and not null.
    EXPECT_EQ(bench.device("C")->state(), nlohmann::json::object());
}

TEST_F(BenchTest, DeviceIdentityComesFromItsModelUnlessTheSpecSaysOtherwise)
{
    ASSERT_TRUE(m_bench.plug(deviceOf("VX92", "A")).ok());
    Sim::DeviceDescription camera = deviceOf("KM87", "B");
    camera.usbProductIds = {0xb123};
    camera.displayName = "Desk camera";
    ASSERT_TRUE(m_bench.plug(camera).ok());

    // The description of A sets neither ids nor name, so both come from the model. For B, the one
    // id given replaces the model's list and is not added to it.
    EXPECT_EQ(m_bench.device("A")->usbProductIds(), (std::vector<std::uint16_t>{0xb11a, 0xb11b, 0xb11c, 0xb11d}));
    EXPECT_EQ(m_bench.device("A")->displayName(), "Ambrel");
    EXPECT_EQ(m_bench.device("B")->usbProductIds(), std::vector<std::uint16_t>{0xb123});
    EXPECT_EQ(m_bench.device("B")->displayName(), "Desk camera");
}

TEST_F(BenchTest, CallLogHoldsEveryRequestAndReplyByteForByte)
{
    addEchoHandler(Sim::Family::Webcam);
    ASSERT_TRUE(m_bench.plug(deviceOf("KM89", "C")).ok());
    auto camera = m_bench.device("C");

    const Sim::CallResult echoed = m_bench.call(*camera, "echo", {0x01, 0x02, 0xff});
    EXPECT_EQ(echoed.status, Sim::CallStatus::Ok);
    EXPECT_EQ(echoed.reply, (Sim::Bytes{0xff, 0x02, 0x01}));
    const Sim::CallResult unknown = m_bench.call(*camera, "none.such", {0x0d});
    EXPECT_EQ(unknown.status, Sim::CallStatus::Unhandled);

    const auto records = m_bench.callLog().records();
    // The call that no handler took is logged as well, with its request, an empty reply and the
    // status its caller got.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].serial, "C");
    EXPECT_EQ(records[0].callKind, "echo");
    EXPECT_EQ(records[0].request, (Sim::Bytes{0x01, 0x02, 0xff}));
    EXPECT_EQ(records[0].reply, (Sim::Bytes{0xff, 0x02, 0x01}));
    EXPECT_EQ(records[0].status, Sim::CallStatus::Ok);
    EXPECT_EQ(records[1].callKind, "none.such");
    EXPECT_EQ(records[1].request, Sim::Bytes{0x0d});
    EXPECT_TRUE(records[1].reply.empty());
    EXPECT_EQ(records[1].status, Sim::CallStatus::Unhandled);

    m_bench.callLog().clear();
    EXPECT_TRUE(m_bench.callLog().records().empty());
}

TEST_F(BenchTest, EveryCallRecordNamesTheThreadThatMadeTheCall)
{
    addEchoHandler(Sim::Family::Webcam);
    ASSERT_TRUE(m_bench.plug(deviceOf("KM89", "C")).ok());
    auto camera = m_bench.device("C");

    m_bench.call(*camera, "echo", {1});
    // Written on the other thread and read only after join, which orders the two accesses without
    // a lock.
    std::thread::id worker;
    std::thread([&] {
        worker = std::this_thread::get_id();
        m_bench.call(*camera, "echo", {2});
        // A refused call is logged with its caller too.
        m_bench.call(*camera, "none.such", {3});
    }).join();

    const auto records = m_bench.callLog().records();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].thread, std::this_thread::get_id());
    EXPECT_EQ(records[1].thread, worker);
    EXPECT_EQ(records[2].thread, worker);
    EXPECT_NE(worker, std::this_thread::get_id());
}

TEST_F(BenchTest, HandlersAnswerOnlyForTheirFamily)
{
    addEchoHandler(Sim::Family::Realtek);
    ASSERT_TRUE(m_bench.plug(deviceOf("VX48G2", "R")).ok());
    ASSERT_TRUE(m_bench.plug(deviceOf("VX48", "U")).ok());
    // The two models differ by two characters in their names but belong to different families, so
    // the same call is answered for one and not for the other.
    EXPECT_EQ(m_bench.call(*m_bench.device("R"), "echo", {1}).status, Sim::CallStatus::Ok);
    EXPECT_EQ(m_bench.call(*m_bench.device("U"), "echo", {1}).status, Sim::CallStatus::Unhandled);
}

TEST_F(BenchTest, HandlerChangesTheDeviceState)
{
    m_bench.protocols().add(Sim::Family::Realtek, "volume.set", [](const Sim::CallRequest& request) {
        // The change is made in place on the device's own state. The index operator creates the
        // key, so the state needs no volume beforehand.
        request.device.updateState([&](nlohmann::json& state) { state["volume"] = request.data.at(0); });
        return Sim::CallResult{};
    });
    ASSERT_TRUE(m_bench.plug(deviceOf("VX48G2", "R")).ok());
    m_bench.call(*m_bench.device("R"), "volume.set", {42});
    EXPECT_EQ(m_bench.device("R")->state().at("volume"), 42);
}

TEST_F(BenchTest, AnUnpluggedDeviceIsGoneEvenWhenItsSerialComesBack)
{
    addEchoHandler(Sim::Family::Webcam);
    ASSERT_TRUE(m_bench.plug(deviceOf("KM89", "C")).ok());
    // Stands for a caller that still holds the device after it was unplugged.
    const auto opened = m_bench.device("C");
    ASSERT_TRUE(m_bench.unplug("C").ok());
    EXPECT_EQ(m_bench.call(*opened, "echo", {1}).status, Sim::CallStatus::DeviceGone);
    ASSERT_TRUE(m_bench.plug(deviceOf("KM89", "C")).ok());
    // Serial C is plugged again, but opened still refers to the first device. A check by serial
    // alone would answer Ok here.
    EXPECT_EQ(m_bench.call(*opened, "echo", {1}).status, Sim::CallStatus::DeviceGone);
    EXPECT_EQ(m_bench.call(*m_bench.device("C"), "echo", {1}).status, Sim::CallStatus::Ok);
    // Calls refused with DeviceGone are logged too: two of them and the one that succeeded.
    EXPECT_EQ(m_bench.callLog().records().size(), 3u);
}

TEST_F(BenchTest, EveryCallWaitsTheDeviceLatencyOnTheClock)
{
    addEchoHandler(Sim::Family::Realtek);
    Sim::DeviceDescription spec = deviceOf("VX48G2", "R");
    spec.latency = 7ms;
    ASSERT_TRUE(m_bench.plug(spec).ok());
    ASSERT_TRUE(m_bench.plug(deviceOf("VX19", "Q")).ok());
    auto slow = m_bench.device("R");

    const auto start = m_clock.now();
    for (int call = 0; call < 3; ++call)
        m_bench.call(*slow, "echo", {1});
    m_bench.call(*m_bench.device("Q"), "echo", {1});
    // Three calls of 7 ms make 21 ms; the device Q has no latency set and adds nothing.
    EXPECT_EQ(m_clock.now() - start, 21ms);

    slow->setLatency(100ms);
    m_bench.call(*slow, "echo", {1});
    // The new latency applies from the next call on: 21 ms + 100 ms = 121 ms.
    EXPECT_EQ(m_clock.now() - start, 121ms);
}

// The same kind of bench on a clock that moves only when a test advances it. A call to the 50 ms
// device blocks its thread until then, so it must not be made on the test's own thread.
class ManualClockBenchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_bench.protocols().add(Sim::Family::Realtek, "echo", [](const Sim::CallRequest& request) {
            return Sim::CallResult{Sim::CallStatus::Ok, request.data};
        });
        Sim::DeviceDescription spec = deviceOf("VX48G2", "R");
        spec.latency = 50ms;
        ASSERT_TRUE(m_bench.plug(spec).ok());
    }

    // Starts one call on its own thread and returns once it waits on the clock.
    std::thread startCall(Sim::CallResult& result)
    {
        // The device is captured by value but result by reference, so result must outlive the
        // returned thread and may be read only after join.
        auto device = m_bench.device("R");
        std::thread caller([this, device, &result] { result = m_bench.call(*device, "echo", {9}); });
        // Without this wait the test could advance the clock before the call has begun to sleep;
        // the call would then wait for time that nobody adds, and join would hang.
        m_clock.waitForSleepers(1);
        return caller;
    }

    Sim::VirtualClock m_clock{Sim::VirtualClock::Mode::Manual};
    Sim::Bench m_bench{m_clock};
};

TEST_F(ManualClockBenchTest, AnswerArrivesOnlyAfterTheLatency)
{
    Sim::CallResult result;
    std::thread caller = startCall(result);
    m_clock.advance(49ms);
    // After 49 of the 50 ms the call still sleeps, and its record is missing from the log because
    // it is written only once the outcome is known.
    EXPECT_EQ(m_clock.sleepers(), 1);
    EXPECT_TRUE(m_bench.callLog().records().empty());
    m_clock.advance(1ms);
    caller.join();
    EXPECT_EQ(result.status, Sim::CallStatus::Ok);
    EXPECT_EQ(result.reply, Sim::Bytes{9});
}

TEST_F(ManualClockBenchTest, DeviceUnpluggedWhileAnsweringIsGone)
{
    Sim::CallResult result;
    std::thread caller = startCall(result);
    // The device was present when the call began, so the bench has to check again after the wait
    // to report it gone.
    ASSERT_TRUE(m_bench.unplug("R").ok());
    m_clock.advance(50ms);
    caller.join();
    EXPECT_EQ(result.status, Sim::CallStatus::DeviceGone);
}

}  // namespace
