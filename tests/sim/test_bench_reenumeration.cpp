#include "BenchTestSupport.h"

#include "sim/Bench.h"
#include "sim/BenchDevice.h"
#include "sim/BenchLogPorts.h"
#include "sim/VirtualClock.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
using namespace std::chrono_literals;

constexpr const char* kSwitch = "chip.AT_USB_CDC_OnOff";

struct Model {
    const char* name;
    std::uint16_t portProductId;
};

// Every box whose troubleshooting output the settings pages switch as a whole.
const Model kModels[] = {
    {"VX48G2", 0xb10c}, {"VX85", 0xb102},  {"VX17", 0xb104},   {"VX19", 0xb105},
    {"VX48Pro", 0xb10a}, {"VX62G2", 0xb10e}, {"VX83V2", 0xb109}, {"NQ24G2", 0xb10b},
};

void PrintTo(const Model& model, std::ostream* out)
{
    *out << model.name;
}

// The bench's events in order: "+SERIAL" for a plug, "-SERIAL" for an unplug.
struct EventTrail {
    explicit EventTrail(Sim::Bench& onBench)
        : bench(onBench)
        , id(onBench.subscribe([this](const Sim::BenchEvent& event) {
            trail.push_back((event.kind == Sim::BenchEvent::Kind::Plugged ? "+" : "-") + event.device->serial());
        }))
    {
    }
    ~EventTrail() { bench.unsubscribe(id); }

    Sim::Bench& bench;
    Sim::Bench::SubscriptionId id;
    std::vector<std::string> trail;
};

struct ReenumerationTest : ::testing::TestWithParam<Model> {
    Sim::VirtualClock clock{Sim::VirtualClock::Mode::AutoAdvance};
    std::unique_ptr<Sim::Bench> bench = std::make_unique<Sim::Bench>(clock);
    const std::string serial = std::string("RE") + GetParam().name;

    void SetUp() override { ASSERT_TRUE(bench->plug(SimTest::deviceOf(GetParam().name, serial)).ok()); }

    Sim::CallStatus switchOutput(Sim::BenchDevice& device, std::uint8_t on)
    {
        return bench->call(device, kSwitch, {on}).status;
    }

    std::vector<std::uint16_t> listedPorts() const
    {
        std::vector<std::uint16_t> ids;
        for (const auto& port : bench->logPorts().ports())
            ids.push_back(port.productId);
        return ids;
    }
};

// The switch is acknowledged, the device leaves at once and comes back after the set time as
// a new device that lists its log port; the device object of before answers nothing any more.
TEST_P(ReenumerationTest, SwitchingTheOutputOnTakesTheDeviceOffTheBusUntilItComesBackWithItsPort)
{
    EventTrail events(*bench);
    const std::shared_ptr<Sim::BenchDevice> before = bench->device(serial);
    ASSERT_EQ(switchOutput(*before, 1), Sim::CallStatus::Ok);
    EXPECT_EQ(events.trail, (std::vector<std::string>{"-" + serial}));
    EXPECT_EQ(bench->device(serial), nullptr);
    EXPECT_TRUE(listedPorts().empty());

    clock.advance(Sim::Bench::kReenumerationTime - 1ms);
    EXPECT_EQ(bench->device(serial), nullptr);
    clock.advance(1ms);
    EXPECT_EQ(events.trail, (std::vector<std::string>{"-" + serial, "+" + serial}));
    const std::shared_ptr<Sim::BenchDevice> after = bench->device(serial);
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    EXPECT_EQ(listedPorts(), (std::vector<std::uint16_t>{GetParam().portProductId}));
    EXPECT_EQ(bench->call(*before, "chip.AT_USB_Get_CDC_OnOff", {}).status, Sim::CallStatus::DeviceGone);
    EXPECT_EQ(bench->call(*after, "chip.AT_USB_Get_CDC_OnOff", {}).reply, (Sim::Bytes{1, 0, 0, 0}));
}

// Switched off, it comes back without the port; the rest of its state stays as it was left.
// The output was turned on by a change of the state, not by a call.
TEST_P(ReenumerationTest, SwitchingTheOutputOffBringsTheDeviceBackWithoutItsPort)
{
    bench->device(serial)->updateState([](json& state) {
        state["cdc"] = 1;
        state["hdcpMode"] = 1;
    });
    ASSERT_EQ(listedPorts(), (std::vector<std::uint16_t>{GetParam().portProductId}));
    // A change of the state that no call made switches nothing.
    ASSERT_EQ(bench->call(*bench->device(serial), "chip.AT_USB_Get_CDC_OnOff", {}).status, Sim::CallStatus::Ok);
    ASSERT_NE(bench->device(serial), nullptr);
    ASSERT_EQ(switchOutput(*bench->device(serial), 0), Sim::CallStatus::Ok);
    EXPECT_EQ(bench->device(serial), nullptr);
    clock.advance(Sim::Bench::kReenumerationTime);
    ASSERT_NE(bench->device(serial), nullptr);
    EXPECT_TRUE(listedPorts().empty());
    EXPECT_EQ(bench->device(serial)->state()["hdcpMode"], 1);
}

// Only a change of the output moves the device: a read, a write of the state it already has
// and a refused switch leave it on the bus.
TEST_P(ReenumerationTest, ACallThatLeavesTheOutputAsItWasKeepsTheDeviceOnTheBus)
{
    EventTrail events(*bench);
    Sim::BenchDevice& device = *bench->device(serial);
    EXPECT_EQ(bench->call(device, "chip.AT_USB_Get_CDC_OnOff", {}).status, Sim::CallStatus::Ok);
    EXPECT_EQ(switchOutput(device, 0), Sim::CallStatus::Ok);
    bench->faults().failNext(serial, kSwitch, 1, {Sim::FaultKind::TransferFails});
    EXPECT_EQ(switchOutput(device, 1), Sim::CallStatus::TransferFailed);
    EXPECT_EQ(switchOutput(device, 2), Sim::CallStatus::TransferFailed);
    EXPECT_TRUE(events.trail.empty());
    EXPECT_EQ(bench->device(serial).get(), &device);
}

// A device plugged under the serial while the box is away keeps its place; a bench destroyed
// before the return ends cleanly on a clock that goes on.
TEST_P(ReenumerationTest, TheReturnGivesWayToADevicePluggedMeanwhileAndToTheBenchsEnd)
{
    ASSERT_EQ(switchOutput(*bench->device(serial), 1), Sim::CallStatus::Ok);
    ASSERT_TRUE(bench->plug(SimTest::deviceOf(GetParam().name, serial)).ok());
    const std::shared_ptr<Sim::BenchDevice> replacement = bench->device(serial);
    clock.advance(Sim::Bench::kReenumerationTime);
    EXPECT_EQ(bench->device(serial), replacement);
    EXPECT_EQ(bench->devices().size(), 1U);

    ASSERT_EQ(switchOutput(*replacement, 1), Sim::CallStatus::Ok);
    bench.reset();
    clock.advance(Sim::Bench::kReenumerationTime);
}

INSTANTIATE_TEST_SUITE_P(Boxes, ReenumerationTest, ::testing::ValuesIn(kModels),
                         [](const ::testing::TestParamInfo<Model>& model) { return std::string(model.param.name); });

// A UVC capture box's debug state is bit 0 of byte 23 of its settings block: a write that flips
// it takes the box off the bus and brings it back with its port listed or not; a write of the
// level (the byte's high half) or of the connection (byte 24) alone leaves it on the bus.
struct UvcBoxReenumerationTest : ::testing::TestWithParam<Model> {
    Sim::VirtualClock clock{Sim::VirtualClock::Mode::AutoAdvance};
    Sim::Bench bench{clock};
    const std::string serial = std::string("RE") + GetParam().name;

    void SetUp() override { ASSERT_TRUE(bench.plug(SimTest::deviceOf(GetParam().name, serial)).ok()); }

    // A write of the settings block (selector 11) as it stands, with one byte changed.
    Sim::CallStatus writeSettingsByte(std::size_t index, std::uint8_t value)
    {
        const std::shared_ptr<Sim::BenchDevice> device = bench.device(serial);
        const json state = device->state();
        json block;
        for (const json& candidate : state.at("extensionUnit").at("blocks")) {
            if (candidate.at("selector") == 11)
                block = candidate;
        }
        Sim::Bytes data = block.at("data").get<Sim::Bytes>();
        data.at(index) = value;
        const auto length = static_cast<std::uint8_t>(data.size());
        Sim::Bytes request{0x21, 0x01, 0x00, 11, 0x00, block.at("unit").get<std::uint8_t>(), length, 0x00};
        request.resize(request.size() + data.size());
        std::copy(data.begin(), data.end(), request.end() - std::ptrdiff_t(data.size()));
        return bench.call(*device, "xu.set", request, GetParam().portProductId).status;
    }

    std::vector<std::uint16_t> listedPorts()
    {
        std::vector<std::uint16_t> ids;
        for (const auto& port : bench.logPorts().ports())
            ids.push_back(port.productId);
        return ids;
    }
};

TEST_P(UvcBoxReenumerationTest, FlippingTheDebugStateBitReenumeratesTheBox)
{
    EventTrail events(bench);
    ASSERT_EQ(writeSettingsByte(23, 0x11), Sim::CallStatus::Ok);
    EXPECT_EQ(events.trail, (std::vector<std::string>{"-" + serial}));
    EXPECT_TRUE(listedPorts().empty());
    clock.advance(Sim::Bench::kReenumerationTime);
    ASSERT_NE(bench.device(serial), nullptr);
    EXPECT_EQ(listedPorts(), (std::vector<std::uint16_t>{GetParam().portProductId}));

    ASSERT_EQ(writeSettingsByte(23, 0x21), Sim::CallStatus::Ok);
    ASSERT_EQ(writeSettingsByte(24, 1), Sim::CallStatus::Ok);
    EXPECT_EQ(events.trail.size(), 2U);

    ASSERT_EQ(writeSettingsByte(23, 0x20), Sim::CallStatus::Ok);
    EXPECT_EQ(bench.device(serial), nullptr);
    clock.advance(Sim::Bench::kReenumerationTime);
    ASSERT_NE(bench.device(serial), nullptr);
    EXPECT_TRUE(listedPorts().empty());
    EXPECT_EQ(events.trail, (std::vector<std::string>{"-" + serial, "+" + serial, "-" + serial, "+" + serial}));
}

INSTANTIATE_TEST_SUITE_P(UvcBoxes, UvcBoxReenumerationTest,
                         ::testing::Values(Model{"VX29", 0xb108}, Model{"VX83", 0xb101}),
                         [](const ::testing::TestParamInfo<Model>& model) { return std::string(model.param.name); });

// A VX92 switches each output's debug connection over its own control pipe and stays on the
// bus, its output's port listed at once.
TEST(Vx92Reenumeration, SwitchingAnOutputKeepsTheUnitOnTheBus)
{
    Sim::VirtualClock clock;
    Sim::Bench bench(clock);
    ASSERT_TRUE(bench.plug(SimTest::deviceOf("VX92", "RE92")).ok());
    // Output b11a's own settings block, debug connection (byte 24) off.
    constexpr std::uint8_t kUnit = 4;
    constexpr std::uint8_t kLength = 32;
    bench.device("RE92")->updateState([&](json& state) {
        state["outputs"]["b11a"]["blocks"] = {{{"unit", kUnit}, {"selector", 11}, {"data", Sim::Bytes(kLength, 0)}}};
    });
    EventTrail events(bench);
    Sim::Bytes request{0x21, 0x01, 0x00, 11, 0x00, kUnit, kLength, 0x00};
    request.resize(request.size() + kLength, 0);
    request[8 + 24] = 1;
    ASSERT_EQ(bench.call(*bench.device("RE92"), "xu.set", request, 0xb11a).status, Sim::CallStatus::Ok);
    EXPECT_TRUE(events.trail.empty());
    ASSERT_EQ(bench.logPorts().ports().size(), 1U);
    EXPECT_EQ(bench.logPorts().ports()[0].productId, 0xb11a);
}

}  // namespace
