/*
 * Talks to a simulated VX64PRO in raw report bytes and checks the answers byte by byte. The
 * fixture plugs one device with known registers, memory and console text, and its exchange helper
 * sends a feature report and then fetches the reply. Writes are checked in the device's state
 * rather than through a second report, and the console tool runs on the same bench, so its call
 * lands in the same log.
 */
#include "sim/Bench.h"
#include "sim/ConsoleTool.h"
#include "sim/VirtualClock.h"
#include "sim/protocols/HidInterface.h"

#include "BenchTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Sim::Bytes;
using Sim::HidInterface;

// The VX64PRO's register reports and the console tool, checked against the bytes themselves.
class Vx64ProProtocolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Sim::DeviceDescription spec = SimTest::deviceOf("VX64PRO", "P1");
        spec.state = {{"registers", {{"611c", 0xFE}, {"b0", 0x07}}},
                      {"memory", {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
                      {"reportIds", {0, 1}},
                      {"consoleOutput", "FW_VER: 2.0.1"}};
        ASSERT_TRUE(m_bench.plug(spec).ok());
        m_device = m_bench.device("P1");
    }

    Bytes exchange(const Bytes& request)
    {
        EXPECT_EQ(m_bench.call(*m_device, HidInterface::kFeatureSend, request).status, Sim::CallStatus::Ok);
        // The fetch names only the report id, the request's first byte, so a request must not be
        // empty.
        return m_bench.call(*m_device, HidInterface::kFeatureGet, {request[0]}).reply;
    }

    Sim::VirtualClock m_clock;
    Sim::Bench m_bench{m_clock};
    std::shared_ptr<Sim::BenchDevice> m_device;
};

TEST_F(Vx64ProProtocolTest, RegisterValuesSitWhereTheReportIdPutsThem)
{
    // Register 611c holds 0xFE. Under report id 0 the value comes in byte 4, after both address
    // bytes; under id 1 it comes one place earlier, over the low address byte.
    EXPECT_EQ(exchange({0x00, 0xB5, 0x61, 0x1C, 0x00, 0x01, 0x00, 0x00, 0x00}),
              (Bytes{0x00, 0xB5, 0x61, 0x1C, 0xFE, 0x01, 0x00, 0x00, 0x00}));
    EXPECT_EQ(exchange({0x01, 0xB5, 0x61, 0x1C, 0x00, 0x01, 0x00, 0x00, 0x00}),
              (Bytes{0x01, 0xB5, 0x61, 0xFE, 0x00, 0x01, 0x00, 0x00, 0x00}));
    // A one-byte address moves the value forward again: byte 3 under id 0, byte 2 under id 1.
    EXPECT_EQ(exchange({0x00, 0xC5, 0xB0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}),
              (Bytes{0x00, 0xC5, 0xB0, 0x07, 0x00, 0x00, 0x00, 0x00, 0x00}));
    EXPECT_EQ(exchange({0x01, 0xC5, 0xB0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}),
              (Bytes{0x01, 0xC5, 0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
}

TEST_F(Vx64ProProtocolTest, WritesAndMemoryReads)
{
    exchange({0x00, 0xB6, 0x61, 0x1D, 0x96, 0x01, 0x00, 0x00, 0x00});
    exchange({0x00, 0xC6, 0xC7, 0xD0, 0x00, 0x00, 0x00, 0x00, 0x00});
    EXPECT_EQ(m_device->state()["registers"]["611d"], 0x96);
    EXPECT_EQ(m_device->state()["registers"]["c7"], 0xD0);
    // The reply starts at memory index 2, so 9 and 8 are skipped and eight bytes follow the report
    // id, with no echo of the command.
    EXPECT_EQ(exchange({0x00, 0xF7, 0x00, 0x00, 0x00, 0x0C, 0x00, 0x02, 0x00}),
              (Bytes{0x00, 7, 6, 5, 4, 3, 2, 1, 0}));
}

TEST_F(Vx64ProProtocolTest, RefusedReportIdFailsOnTheBus)
{
    // With only id 1 accepted, nine zero bytes, which carry id 0, already fail at the send.
    m_device->updateState([](nlohmann::json& state) { state["reportIds"] = {1}; });
    EXPECT_EQ(m_bench.call(*m_device, HidInterface::kFeatureSend, Bytes(9, 0)).status, Sim::CallStatus::TransferFailed);
}

TEST_F(Vx64ProProtocolTest, ConsoleToolPrintsTheConfiguredOutput)
{
    const Sim::CallResult result = Sim::ConsoleTool::run(m_bench, {"-c"});
    EXPECT_EQ(std::string(result.reply.begin(), result.reply.end()), "FW_VER: 2.0.1");
    EXPECT_EQ(m_bench.callLog().records().back().request, (Bytes{'-', 'c', 0}));
}

}  // namespace
