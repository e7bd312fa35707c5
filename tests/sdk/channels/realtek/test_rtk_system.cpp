/*
 * Checks the version texts, the suffix name, the link mode and the USB settings of the Realtek
 * controller against the state of a simulated VX85 box, "V1". Most tests plant raw bytes or
 * registers with setState, call the controller, and then compare either its answer or what state()
 * and the call log show afterwards. The setters act on the same box that the getters read, so a
 * value written in a test can be read back through the controller. Changing the debug state is
 * special: the box re-enumerates and the test has to open a new controller.
 */
#include "RealtekBench.h"

#include "kytsdk/KytVideoSourceDevice.h"
#include "sim/Bench.h"

namespace {

class RTKSystemTest : public RealtekBench {
protected:
    void SetUp() override
    {
        RealtekBench::SetUp();
        m_controller = openBox("VX85", "V1");
    }

    std::unique_ptr<Controller> m_controller;
};

TEST_F(RTKSystemTest, VersionTexts)
{
    // Registers 4 to 7 are joined with dots as plain decimals: 10 stays "10", 0 is kept and 255 is
    // the largest a byte can give.
    setState("V1", "mcuRegisters", {{"4", 2}, {"5", 10}, {"6", 0}, {"7", 255}});
    KYTSDK::KytString text;
    ASSERT_EQ(m_controller->getMainVersion(text), 0);
    EXPECT_STREQ(text.getString(), "1.3.2.0");
    ASSERT_EQ(m_controller->getAPVersion(text), 0);
    EXPECT_STREQ(text.getString(), "1.0.8.2");
    ASSERT_EQ(m_controller->getSubVersion(text), 0);
    EXPECT_STREQ(text.getString(), "2.10.0.255");
}

TEST_F(RTKSystemTest, SubVersionOfUnreadableRegistersIsZeros)
{
    // A permanent fault, because a single one would spoil just one read. The answer is still 0, so
    // a caller cannot tell unreadable registers from a real 0.0.0.0.
    m_bench->faults().failAlways("V1", "chip.AT_System_Get_ExternalMCU_cmd", {});
    KYTSDK::KytString text;
    ASSERT_EQ(m_controller->getSubVersion(text), 0);
    EXPECT_STREQ(text.getString(), "0.0.0.0");
}

TEST_F(RTKSystemTest, FailedMainVersionLeavesTheTextAlone)
{
    m_bench->faults().failNext("V1", "chip.AT_Get_System_Info", 1, {});
    KYTSDK::KytString text;
    text.setString("kept");
    EXPECT_EQ(m_controller->getMainVersion(text), -15);
    EXPECT_STREQ(text.getString(), "kept");
}

TEST_F(RTKSystemTest, ThirdVersionJoinsReplyBytesAndStaysInsideTheReply)
{
    // Valid indexes are 0 to 64. Starting at 63 with a count of 5 would run to 67, but only bytes
    // 63 and 64 are taken, giving "0.9". The range beginning at -3 is not an error either: the
    // call answers 0.
    std::vector<int> block(65, 0);
    block[5] = 1;
    block[6] = 23;
    block[64] = 9;
    setState("V1", "versionBlock", block);
    struct Case {
        int first;
        int count;
        const char* text;
    };
    for (const Case& entry : {Case{5, 2, "1.23"}, Case{5, 0, ""}, Case{63, 5, "0.9"}, Case{-3, 2, ""}}) {
        SCOPED_TRACE(std::to_string(entry.first) + "+" + std::to_string(entry.count));
        KYTSDK::KytString text;
        ASSERT_EQ(m_controller->getThirdVersion(text, entry.first, entry.count), 0);
        EXPECT_STREQ(text.getString(), entry.text);
    }
    m_bench->faults().failNext("V1", "hid.input.get", 1, {});
    KYTSDK::KytString text;
    EXPECT_EQ(m_controller->getThirdVersion(text, 5, 2), -13);
}

TEST_F(RTKSystemTest, SuffixNameIsStoredInTheCustomerBlock)
{
    // The 0x11 filler shows which bytes the setter leaves alone, here 0 to 15 and 21 to 30.
    std::vector<int> block(32, 0x11);
    block[31] = 0xFF;
    setState("V1", "customerBlock", block);
    KYTSDK::KytU16String name;
    name.setString(u"AB");
    ASSERT_EQ(m_controller->setSuffixName(name), 0);
    std::vector<int> expected = block;
    // The length is in bytes, not characters: two UTF-16 units make 4. Each unit follows with its
    // low byte first.
    expected[16] = 4;
    expected[17] = 0x41;
    expected[18] = 0x00;
    expected[19] = 0x42;
    expected[20] = 0x00;
    // Byte 31 is cleared too, whatever it held before; it was planted as 0xFF so that the change
    // shows.
    expected[31] = 0x00;
    EXPECT_EQ(state("V1")["customerBlock"].get<std::vector<int>>(), expected);
    KYTSDK::KytU16String read;
    ASSERT_EQ(m_controller->getSuffixName(read), 0);
    EXPECT_EQ(std::u16string(read.getString()), u"AB");
}

TEST_F(RTKSystemTest, SuffixNameLengthsOutsideFourCharacters)
{
    KYTSDK::KytU16String name;
    for (const char16_t* text : {u"", u"ABCDE"}) {
        name.setString(text);
        EXPECT_EQ(m_controller->setSuffixName(name), -10);
    }
    EXPECT_TRUE(calls().empty());
    // A stored length the setter never writes: only the first four characters are taken.
    std::vector<int> block(32, 0);
    // Claims 20 bytes, ten characters, while seven are planted from byte 17 on. The getter cuts
    // the name to "abcd".
    block[16] = 20;
    for (int i = 0; i < 7; ++i)
        block[17 + 2 * i] = 'a' + i;
    setState("V1", "customerBlock", block);
    ASSERT_EQ(m_controller->getSuffixName(name), 0);
    EXPECT_EQ(std::u16string(name.getString()), u"abcd");
}

TEST_F(RTKSystemTest, LinkModeRewritesByteThreeAndRestarts)
{
    ASSERT_EQ(m_controller->setLinkMode(KYTSDK::Device::Controller::KYT_LINK_MODE_SCALER), 0);
    EXPECT_EQ(state("V1")["customerBlock"][3], 1);
    // Storing the mode alone is not enough; the setter also restarts the box, exactly once.
    EXPECT_EQ(state("V1")["reboots"], 1);
    KYTSDK::Device::Controller::KytLinkMode mode{};
    ASSERT_EQ(m_controller->getLinkMode(mode), 0);
    EXPECT_EQ(mode, KYTSDK::Device::Controller::KYT_LINK_MODE_SCALER);
}

TEST_F(RTKSystemTest, UsbSettings)
{
    ASSERT_EQ(m_controller->setForceSpeed(static_cast<KYTSDK::Device::Controller::KytUSBForceSpeed>(7)), 0);
    // Speed 7 is not refused but sent as 0.
    EXPECT_EQ(calls().back().request, (Sim::Bytes{0, 0, 0, 0}));
    ASSERT_EQ(m_controller->setForceSpeed(static_cast<KYTSDK::Device::Controller::KytUSBForceSpeed>(2)), 0);
    setState("V1", "forceSpeed", 9);
    auto speed = static_cast<KYTSDK::Device::Controller::KytUSBForceSpeed>(1);
    ASSERT_EQ(m_controller->getForceSpeed(speed), 0);
    EXPECT_EQ(speed, 1);

    ASSERT_EQ(m_controller->set4K144(true), 0);
    bool on = false;
    ASSERT_EQ(m_controller->get4K144(on), 0);
    EXPECT_TRUE(on);
    ASSERT_EQ(m_controller->setDebugState(true), 0);
    // The box re-enumerates: the controller of before is stale, a new one reads the output on.
    EXPECT_NE(m_controller->getDebugState(on), 0);
    m_controller->close();
    // The box is back only after this much simulated time, so the record is looked up afterwards
    // and not reused.
    m_clock.advance(Sim::Bench::kReenumerationTime);
    const auto returned = recordOf("V1");
    const auto reopened = controllerFor(returned);
    ASSERT_EQ(reopened->openDevice(returned), 0);
    // Reset because the earlier read left it true, which would hide a getter that writes nothing.
    on = false;
    ASSERT_EQ(reopened->getDebugState(on), 0);
    EXPECT_TRUE(on);
}

TEST_F(RTKSystemTest, UsbDescriptionBurn)
{
    KYTSDK::KytString text;
    text.setString("");
    m_bench->callLog().clear();
    EXPECT_EQ(m_controller->burnUsbDescription(text, static_cast<KYTSDK::Device::Controller::KytUSBDescription>(1), 2), -10);
    EXPECT_TRUE(calls().empty());
    text.setString("Capture");
    ASSERT_EQ(m_controller->burnUsbDescription(text, static_cast<KYTSDK::Device::Controller::KytUSBDescription>(1), 2), 0);
    // Exactly one entry: the refused burn left nothing behind.
    EXPECT_EQ(state("V1")["usbDescriptions"],
              nlohmann::json::array({{{"kind", 1}, {"value", 2}, {"text", "Capture"}}}));
}

}  // namespace
