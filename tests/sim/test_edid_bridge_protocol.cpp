/*
 * Drives a simulated EDID bridge with raw HID reports and compares the reply bytes. A command goes
 * out as an output report whose header starts with 0xAA or 0xC0; the same header with 0xA6 in
 * front then asks for the answer, which is fetched as an input report. The fixture plugs a newly
 * described device for each test, so registers and EDID memory start from known contents.
 */
#include "sim/Bench.h"
#include "sim/VirtualClock.h"
#include "sim/protocols/HidInterface.h"

#include "BenchTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Sim::Bytes;
using Sim::HidInterface;

// An output report: report id 0, the 6-byte header, the page (first bytes given, rest zero).
Bytes output(const Bytes& header, const Bytes& page = {})
{
    // The size is 1 report id, 6 header bytes and 256 page bytes, so the page starts at index 7
    // even under a shorter header. Callers must pass at most 6 header bytes and 256 page bytes.
    Bytes report(263, 0);
    std::copy(header.begin(), header.end(), report.begin() + 1);
    std::copy(page.begin(), page.end(), report.begin() + 7);
    return report;
}

// The EDID bridge of a VX48, checked against the report bytes themselves.
class EdidBridgeProtocolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Sim::DeviceDescription spec = SimTest::deviceOf("VX48", "Z1");
        Bytes edid(256, 0);
        // Each byte is 255 minus its offset, so a reply shows where it was read from: offset 0x80
        // holds 127.
        for (std::size_t index = 0; index < edid.size(); ++index)
            edid[index] = static_cast<std::uint8_t>(255 - index);
        Bytes entry(18, 0x11);
        spec.state = {{"edidBridge", {{"edid", edid}, {"supported", {entry, entry, entry}}}}};
        ASSERT_TRUE(m_bench.plug(spec).ok());
        m_device = m_bench.device("Z1");
    }

    void send(const Bytes& header, const Bytes& page = {})
    {
        EXPECT_EQ(m_bench.call(*m_device, HidInterface::kWrite, output(header, page)).status, Sim::CallStatus::Ok);
    }

    // Read-back request, then the input report.
    Bytes readBack(Bytes header)
    {
        // The header is taken by value because its first byte is replaced here; the other five
        // must match the command being read back.
        header[0] = 0xA6;
        send(header);
        const Sim::CallResult result = m_bench.call(*m_device, HidInterface::kInputGet, {0x00});
        EXPECT_EQ(result.reply.size(), 263u);
        return result.reply;
    }

    // The bench keeps a reference to the clock, so the clock must be declared first and destroyed
    // last.
    Sim::VirtualClock m_clock;
    Sim::Bench m_bench{m_clock};
    std::shared_ptr<Sim::BenchDevice> m_device;
};

TEST_F(EdidBridgeProtocolTest, RegisterWriteThenReadBack)
{
    // In the third byte 0x2A writes and 0x2B reads the register named by the fourth, here 0x0E;
    // the data byte comes back at index 7, after the report id and the echoed header.
    send({0xAA, 0x09, 0x2A, 0x0E, 0x00, 0x01}, {0x5C});
    send({0xAA, 0x09, 0x2B, 0x0E, 0x00, 0x01});
    const Bytes reply = readBack({0xAA, 0x09, 0x2B, 0x0E, 0x00, 0x01});
    EXPECT_EQ(Bytes(reply.begin(), reply.begin() + 8), (Bytes{0x00, 0xA6, 0x09, 0x2B, 0x0E, 0x00, 0x01, 0x5C}));
}

TEST_F(EdidBridgeProtocolTest, ReadyPollSetsBitTwo)
{
    send({0xAA, 0x09, 0x2A, 0x17, 0x00, 0x01}, {0x01});
    send({0xAA, 0x09, 0x2B, 0x17, 0x00, 0x01});
    // The register was written as 0x01 and reads as 0x01 | 0x04 = 0x05.
    EXPECT_EQ(readBack({0xAA, 0x09, 0x2B, 0x17, 0x00, 0x01})[7], 0x05);
}

TEST_F(EdidBridgeProtocolTest, EdidMemoryReadAndWriteByHalves)
{
    // Reads 0x80 bytes from offset 0x80, the upper half: the first is 255 - 128 = 127 and the last
    // 255 - 255 = 0.
    send({0xAA, 0x06, 0xA1, 0x80, 0x00, 0x80});
    const Bytes reply = readBack({0xAA, 0x06, 0xA1, 0x80, 0x00, 0x80});
    EXPECT_EQ(reply[7], 127);
    EXPECT_EQ(reply[7 + 127], 0);
    EXPECT_EQ(reply[7 + 128], 0) << "only the length asked for";

    send({0xAA, 0x06, 0xA0, 0x80, 0x00, 0x80}, Bytes(128, 0x42));
    // Register 0x11 takes an offset and register 0x12 returns the EDID byte there. Offset 0xFF
    // lies in the half just filled with 0x42 and held 0 before.
    send({0xAA, 0x09, 0x2A, 0x11, 0x00, 0x01}, {0xFF});
    send({0xAA, 0x09, 0x2B, 0x12, 0x00, 0x01});
    EXPECT_EQ(readBack({0xAA, 0x09, 0x2B, 0x12, 0x00, 0x01})[7], 0x42);
}

TEST_F(EdidBridgeProtocolTest, SupportedQueries)
{
    send({0xC0, 0x20, 0x00, 0x00, 0x00, 0x00});
    EXPECT_EQ(readBack({0xC0, 0x20, 0x00, 0x00, 0x00, 0x00})[7], 3);
    // The third byte is the entry index, counted from 0, so 2 is the last of the three. Its 18
    // bytes fill indexes 7 to 24, and index 25 must stay zero.
    send({0xC0, 0x21, 0x02, 0x00, 0x00, 0x00});
    const Bytes reply = readBack({0xC0, 0x21, 0x02, 0x00, 0x00, 0x00});
    EXPECT_EQ(Bytes(reply.begin() + 7, reply.begin() + 25), Bytes(18, 0x11));
    EXPECT_EQ(reply[25], 0);
}

TEST_F(EdidBridgeProtocolTest, DeviceWithoutBridgeAnswersNothing)
{
    ASSERT_TRUE(m_bench.plug(SimTest::deviceOf("VX62", "P1")).ok());
    EXPECT_EQ(m_bench.call(*m_bench.device("P1"), HidInterface::kWrite, output({0xC0, 0x20})).status,
              Sim::CallStatus::Unhandled);
}

}  // namespace
