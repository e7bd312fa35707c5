/*
 * Sends raw request bytes to one simulated VX48G2 through the bench and checks the call status,
 * the reply bytes and the JSON state they leave behind. The fixture plugs the box into a new bench
 * for each test, so nothing carries over from one test to the next. Within a test the order
 * counts: a write comes first and a later read or a look at the state shows what it did. Time
 * comes from a virtual clock, which moves the settle window on without waiting.
 */
#include "BenchTestSupport.h"

#include "sim/Bench.h"
#include "sim/VirtualClock.h"

#include <gtest/gtest.h>

namespace {

// The bench's Realtek chip and side channel, driven with the bytes a chip library and hidapi send.
class RealtekProtocolTest : public ::testing::Test {
protected:
    // A failed ASSERT here makes gtest skip the test body, so the tests can use m_device without
    // checking it.
    void SetUp() override
    {
        ASSERT_TRUE(m_bench.plug(SimTest::deviceOf("VX48G2", "G1")).ok());
        m_device = m_bench.device("G1");
    }

    // Dereferences m_device, so it is usable only after SetUp. The empty default request serves
    // the getters that take no argument.
    Sim::CallResult call(const std::string& kind, const Sim::Bytes& request = {})
    {
        return m_bench.call(*m_device, kind, request);
    }

    // Must stay above m_bench: members are built in declaration order and the bench is constructed
    // from this clock.
    Sim::VirtualClock m_clock;
    Sim::Bench m_bench{m_clock};
    std::shared_ptr<Sim::BenchDevice> m_device;
};

TEST_F(RealtekProtocolTest, LightingStateReportIsDecodedFromItsBytes)
{
    // Bytes 3 to 6 hold pattern, speed, direction and brightness, so 16, 1, 0, 3 should appear
    // under those names in the state. Byte 7 is set as well but has no entry in the decoded
    // object.
    Sim::Bytes report(32, 0);
    report[0] = 0x75;
    report[1] = 0x20;
    report[3] = 16;
    report[4] = 1;
    report[5] = 0;
    report[6] = 3;
    report[7] = 1;
    ASSERT_EQ(call("hid.feature.send", report).status, Sim::CallStatus::Ok);
    EXPECT_EQ(m_device->state()["lighting"],
              (nlohmann::json{{"patternIndex", 16}, {"speed", 1}, {"direction", 0}, {"brightness", 3}}));
    // Only the first byte differs from the report accepted above, which shows that the call is
    // refused for its report id.
    report[0] = 0x74;
    EXPECT_EQ(call("hid.feature.send", report).status, Sim::CallStatus::TransferFailed);
    EXPECT_EQ(call("hid.feature.send", Sim::Bytes(31, 0x75)).status, Sim::CallStatus::TransferFailed);
}

TEST_F(RealtekProtocolTest, ColourReportKeepsItsTwentyTriples)
{
    // Two header bytes and 20 triples make 62 bytes. The third byte of each triple is its index,
    // which makes a lost or reordered triple visible.
    Sim::Bytes report = {0x75, 0x30};
    for (int triple = 0; triple < 20; ++triple)
        report.insert(report.end(), {0x12, 0x34, static_cast<std::uint8_t>(triple)});
    ASSERT_EQ(call("hid.write", report).status, Sim::CallStatus::Ok);
    const Sim::Bytes colours = m_device->state()["lightingColours"].get<Sim::Bytes>();
    ASSERT_EQ(colours.size(), 60u);
    // The last triple starts at 19 * 3 = 57 once the two header bytes are stripped, so offset 57
    // holds its 0x12 and offset 59 its index 19.
    EXPECT_EQ(colours[57], 0x12);
    EXPECT_EQ(colours[59], 19);
}

TEST_F(RealtekProtocolTest, ReadBackAnswersThePageAskedFor)
{
    m_device->updateState([](nlohmann::json& state) { state["dynamicLighting"] = true; });
    Sim::Bytes request(32, 0);
    request[0] = 0x75;
    request[1] = 0x10;
    // Byte 2 chooses the page. The request array is reused below with only this byte changed.
    request[2] = 4;
    ASSERT_EQ(call("hid.feature.send", request).status, Sim::CallStatus::Ok);
    // Reading back takes two calls: the feature report names the page, then the input report
    // fetches it. The second call carries just the report id, so the page comes from the request
    // sent before it.
    const Sim::CallResult page4 = call("hid.input.get", {0x75});
    ASSERT_EQ(page4.reply.size(), 65u);
    EXPECT_EQ(page4.reply[0], 0x75);
    EXPECT_EQ(page4.reply[2], 2);
    request[2] = 0;
    ASSERT_EQ(call("hid.feature.send", request).status, Sim::CallStatus::Ok);
    const Sim::CallResult page0 = call("hid.input.get", {0x75});
    EXPECT_EQ(page0.reply[5], 1);
    EXPECT_EQ(page0.reply[6], 4);
}

TEST_F(RealtekProtocolTest, SerialCommandsCarryLedAndDolbyDevice)
{
    // command 8 (32-bit), mode 2 (32-bit), input byte 0: Dolby device on.
    ASSERT_EQ(call("chip.rtk_sendATCommand", {8, 0, 0, 0, 2, 0, 0, 0, 0}).status, Sim::CallStatus::Ok);
    // Command 9 reads what command 8 wrote for the same mode. The reply is 512 bytes long, with
    // the value in its first byte.
    const Sim::CallResult dolby = call("chip.rtk_sendATCommand", {9, 0, 0, 0, 2, 0, 0, 0});
    ASSERT_EQ(dolby.reply.size(), 512u);
    EXPECT_EQ(dolby.reply[0], 0);
    // Command 4 writes and command 5 reads: 0x21 goes in at offset 8, after the two 32-bit fields,
    // and comes back at offset 0 of the reply.
    ASSERT_EQ(call("chip.rtk_sendATCommand", {4, 0, 0, 0, 2, 0, 0, 0, 0x21}).status, Sim::CallStatus::Ok);
    EXPECT_EQ(call("chip.rtk_sendATCommand", {5, 0, 0, 0, 2, 0, 0, 0}).reply[0], 0x21);
    // The same command 4 is refused with mode 1, and command 7 is refused even with mode 2.
    EXPECT_EQ(call("chip.rtk_sendATCommand", {4, 0, 0, 0, 1, 0, 0, 0, 1}).status, Sim::CallStatus::TransferFailed);
    EXPECT_EQ(call("chip.rtk_sendATCommand", {7, 0, 0, 0, 2, 0, 0, 0}).status, Sim::CallStatus::TransferFailed);
}

TEST_F(RealtekProtocolTest, EdidTablesAreReadAndWrittenByIndex)
{
    // Table 0 of an HDMI 2.1 model is 384 bytes; reading past a table gives erased flash.
    EXPECT_EQ(call("chip.AT_EDID_Flash_Get_table", {0, 0x80, 0x01}).reply.size(), 384u);
    // A request is the table index and then a 16-bit length, low byte first: 0x80, 0x01 is 0x0180,
    // or 384 bytes.
    const Sim::CallResult longer = call("chip.AT_EDID_Flash_Get_table", {6, 0x80, 0x01});
    EXPECT_EQ(longer.reply[300], 0xFF);
    // A write has the same header, here table 3 and length 2, followed by exactly that many data
    // bytes.
    Sim::Bytes write = {3, 0x02, 0x00, 0xAB, 0xCD};
    ASSERT_EQ(call("chip.AT_EDID_Flash_Set_table", write).status, Sim::CallStatus::Ok);
    EXPECT_EQ(call("chip.AT_EDID_Flash_Get_table", {3, 2, 0}).reply, (Sim::Bytes{0xAB, 0xCD}));
    // The length 1 matches the one data byte, so it is index 7 that is refused. Restoring a
    // default refuses the same index.
    EXPECT_EQ(call("chip.AT_EDID_Flash_Set_table", {7, 1, 0, 0}).status, Sim::CallStatus::TransferFailed);
    EXPECT_EQ(call("chip.AT_EDID_Flash_Set_Default_table", {7}).status, Sim::CallStatus::TransferFailed);
    EXPECT_EQ(call("chip.AT_EDID_Set_EDID_mode", {2}).status, Sim::CallStatus::TransferFailed);
}

TEST_F(RealtekProtocolTest, MicrocontrollerRegistersAnswerOnBusThreeAddress0x35)
{
    // After bus and address comes a 32-bit count, 2, covering the register 0x1A and its value
    // 0x07.
    ASSERT_EQ(call("chip.AT_System_Send_ExternalMCU_cmd", {3, 0x35, 2, 0, 0, 0, 0x1A, 0x07}).status,
              Sim::CallStatus::Ok);
    // A read sends one byte, the register, and then a second 32-bit count for the bytes wanted
    // back, here 1.
    EXPECT_EQ(call("chip.AT_System_Get_ExternalMCU_cmd", {3, 0x35, 1, 0, 0, 0, 0x1A, 1, 0, 0, 0}).reply,
              (Sim::Bytes{0x07}));
    EXPECT_EQ(call("chip.AT_System_Get_ExternalMCU_cmd", {3, 0x36, 1, 0, 0, 0, 0x1A, 1, 0, 0, 0}).status,
              Sim::CallStatus::TransferFailed);
}

TEST_F(RealtekProtocolTest, ValuesAreLittleEndianAndGainsSixteenBit)
{
    // The bytes are 0xFFFFFFF6, or -10 as a signed 32-bit value. The getter returns the low 16
    // bits, 0xFFF6, which is still -10 in 16 bits.
    ASSERT_EQ(call("chip.AT_Audio_Set_HdmiDPRX_VolumeGain", {0xF6, 0xFF, 0xFF, 0xFF}).status, Sim::CallStatus::Ok);
    EXPECT_EQ(call("chip.AT_Audio_Get_HdmiDPRX_VolumeGain").reply, (Sim::Bytes{0xF6, 0xFF}));
    EXPECT_EQ(call("chip.AT_Get_System_Info", {10, 0, 0, 0}).reply,
              (Sim::Bytes{'1', '.', '3', '.', '2', '.', '0', 0, 0, 0}));
    const auto records = m_bench.callLog().records();
    // The log stamps calls with the virtual clock, so the time of the latest record can be
    // compared exactly.
    EXPECT_EQ(records.back().time, m_clock.now());
}

}  // namespace

// A headphone mute that ignores writes still accepts them; what it reports stays.
TEST_F(RealtekProtocolTest, HeadphoneMuteCanIgnoreWrites)
{
    // The mute is switched on first, so that the ignored 0 below can be told from an accepted one.
    ASSERT_EQ(call("chip.AT_Audio_Set_DACHP_Mute", {1}).status, Sim::CallStatus::Ok);
    EXPECT_EQ(call("chip.AT_Audio_Get_DACHP_Mute").reply, Sim::Bytes{1});
    m_device->updateState([](nlohmann::json& state) { state["headphoneMuteIgnoresWrites"] = true; });
    ASSERT_EQ(call("chip.AT_Audio_Set_DACHP_Mute", {0}).status, Sim::CallStatus::Ok);
    EXPECT_EQ(call("chip.AT_Audio_Get_DACHP_Mute").reply, Sim::Bytes{1});
    // Ignoring writes does not switch off the check of the argument: 2 is still refused.
    EXPECT_EQ(call("chip.AT_Audio_Set_DACHP_Mute", {2}).status, Sim::CallStatus::TransferFailed);
}

// After the Dolby switch the chip answers nothing until its settle window has passed.
TEST_F(RealtekProtocolTest, DolbySwitchLeavesTheChipSilentForItsSettleWindow)
{
    m_device->updateState([](nlohmann::json& state) { state["dolbySettleMs"] = 5000; });
    ASSERT_EQ(call("chip.rtk_sendATCommand", {8, 0, 0, 0, 2, 0, 0, 0, 0}).status, Sim::CallStatus::Ok);
    EXPECT_EQ(call("chip.AT_Get_VRR_follow_mode").status, Sim::CallStatus::Timeout);
    EXPECT_EQ(call("chip.rtk_sendATCommand", {9, 0, 0, 0, 2, 0, 0, 0}).status, Sim::CallStatus::Timeout);
    // The two calls that timed out neither moved the clock nor restarted the window: at 4999 ms
    // the chip is still silent, and one more millisecond reaches the 5000 at which it answers.
    m_clock.advance(std::chrono::milliseconds(4999));
    EXPECT_EQ(call("chip.AT_HdmiRX_Get_VideoStable").status, Sim::CallStatus::Timeout);
    m_clock.advance(std::chrono::milliseconds(1));
    EXPECT_EQ(call("chip.AT_Get_VRR_follow_mode").status, Sim::CallStatus::Ok);
    // The switch itself was carried out before the silence, so the value written by command 8 is
    // there to read.
    EXPECT_EQ(call("chip.rtk_sendATCommand", {9, 0, 0, 0, 2, 0, 0, 0}).reply[0], 0);
}
