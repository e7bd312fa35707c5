/*
 * Checks a simulated VX92 against 65-byte feature and input reports. The fixture plugs a device
 * with a known version and two EDID banks, and exchange sends a report and returns the one fetched
 * after it. Settings changed by one report stay in the device, so the order of exchanges within a
 * test matters. Some tests also read or change the device's state directly, to see what a report
 * did or to switch a behaviour off.
 */
#include "sim/Bench.h"
#include "sim/VirtualClock.h"
#include "sim/protocols/HidInterface.h"

#include "BenchTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Sim::Bytes;
using Sim::HidInterface;

// Pads the prefix with zeros to a full report, so that whole replies can be compared. The prefix
// may hold at most 65 bytes, because the copy goes by its length.
Bytes report(const Bytes& prefix)
{
    Bytes bytes(65, 0);
    std::copy(prefix.begin(), prefix.end(), bytes.begin());
    return bytes;
}

// The VX92 microcontroller's side, checked against the report bytes themselves.
class Vx92ProtocolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Sim::DeviceDescription spec = SimTest::deviceOf("VX92", "V1");
        // In bank 0 each byte equals its own offset and bank 1 is 0xEE throughout, so a reply
        // shows which bank and offset it came from.
        Bytes edid(256, 0);
        for (std::size_t index = 0; index < edid.size(); ++index)
            edid[index] = static_cast<std::uint8_t>(index);
        spec.state = {{"version", {2, 1, 0, 9}}, {"edidBanks", {edid, Bytes(256, 0xEE)}}};
        ASSERT_TRUE(m_bench.plug(spec).ok());
        m_device = m_bench.device("V1");
    }

    Bytes exchange(const Bytes& request)
    {
        EXPECT_EQ(m_bench.call(*m_device, HidInterface::kFeatureSend, request).status, Sim::CallStatus::Ok);
        const Sim::CallResult result = m_bench.call(*m_device, HidInterface::kFeatureGet, {0x00});
        EXPECT_EQ(result.status, Sim::CallStatus::Ok);
        return result.reply;
    }

    Sim::VirtualClock m_clock;
    Sim::Bench m_bench{m_clock};
    std::shared_ptr<Sim::BenchDevice> m_device;
};

TEST_F(Vx92ProtocolTest, ReadCommandsAnswerInByteTwo)
{
    EXPECT_EQ(exchange(report({0x00, 0x02})), report({0x00, 0x02, 0x02, 0x01, 0x00, 0x09}));
    // The setting commands here are the reading ones with the top bit set: 0x83 stores the 2 that
    // 0x03 then reads back.
    EXPECT_EQ(exchange(report({0x00, 0x83, 0x02})), report({0x00, 0x83, 0x02}));
    EXPECT_EQ(exchange(report({0x00, 0x03})), report({0x00, 0x03, 0x02}));
    exchange(report({0x00, 0x89, 0x00, 0x00}));
    EXPECT_EQ(exchange(report({0x00, 0x09})), report({0x00, 0x09, 0x00}));
    exchange(report({0x00, 0x90, 0x01}));
    EXPECT_EQ(exchange(report({0x00, 0x10})), report({0x00, 0x10, 0x01}));
    exchange(report({0x00, 0x91, 0x02}));
    EXPECT_EQ(exchange(report({0x00, 0x11})), report({0x00, 0x11, 0x02}));
    exchange(report({0x00, 0x8A, 0x01}));
    EXPECT_TRUE(m_device->state()["debugState"].get<bool>());
}

TEST_F(Vx92ProtocolTest, EdidReadGivesTheCurrentVersionsBankFromTheOffset)
{
    Bytes expected = report({0x00, 0x12});
    // Offset 0x3C and length 0x3C ask for bytes 60 to 119, which fill the report from byte 5 to
    // its last, byte 64.
    for (std::size_t index = 0; index < 60; ++index)
        expected[5 + index] = static_cast<std::uint8_t>(60 + index);
    EXPECT_EQ(exchange(report({0x00, 0x12, 0x00, 0x3C, 0x3C})), expected);

    // Version 1 selects bank 1; bank 0 would give 0xF0 at this offset.
    exchange(report({0x00, 0x90, 0x01}));
    EXPECT_EQ(exchange(report({0x00, 0x12, 0x00, 0xF0, 0x3C}))[5], 0xEE);
}

TEST_F(Vx92ProtocolTest, EdidWriteIsAcknowledgedWithItsOffsetAndLength)
{
    // Twenty bytes at offset 0xEC, which is 236, end exactly at the bank's end, 256. Byte 235 must
    // keep its 0xEE, which shows that the write starts no earlier.
    Bytes chunk = report({0x00, 0xA0, 0x01, 0xEC, 0x14});
    std::fill(chunk.begin() + 5, chunk.begin() + 25, 0x5A);
    EXPECT_EQ(exchange(chunk), report({0x00, 0xA0, 0x00, 0x00, 0xEC, 0x14}));
    const Bytes bank = m_device->state()["edidBanks"][1].get<Bytes>();
    EXPECT_EQ(bank[235], 0xEE);
    EXPECT_EQ(bank[236], 0x5A);
    EXPECT_EQ(bank[255], 0x5A);

    // Without acknowledgement the exchange still succeeds on the bus; only byte 2 of the reply
    // turns from 0 to 1.
    m_device->updateState([](nlohmann::json& state) { state["edidAcknowledges"] = false; });
    EXPECT_EQ(exchange(chunk)[2], 0x01);
}

TEST_F(Vx92ProtocolTest, InputReportCarriesSourceModeAndEngine)
{
    m_device->updateState([](nlohmann::json& state) {
        state["sourceMode"] = 1;
        state["sourceEngine"] = 1;
    });
    EXPECT_EQ(m_bench.call(*m_device, HidInterface::kRead, {}).reply, report({0x00, 0x01, 0x01}));
    // A device that sends no input reports makes the read time out rather than return an empty
    // report.
    m_device->updateState([](nlohmann::json& state) { state["inputReports"] = false; });
    EXPECT_EQ(m_bench.call(*m_device, HidInterface::kRead, {}).status, Sim::CallStatus::Timeout);
}

}  // namespace
