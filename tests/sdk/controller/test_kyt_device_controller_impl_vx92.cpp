/*
 * Checks what a controller answers for VX92 source mode, source engine and freeze mode. Each test
 * opens a model on the bench with a chosen state or raw block, calls the controller, and compares
 * the result code and the output argument. Some also look at the recorded calls or the device
 * state, to see which way a request went or that none was made.
 */
#include "VideoPathBench.h"

namespace {

using namespace KYTSDK::Device::Controller;

constexpr int kSettingsSelector = 11;
constexpr std::uint16_t kThirdOutput = 0xb11c;

class VX92GetterTest : public VideoPathBench {};

TEST_F(VX92GetterTest, SourceGettersAskTheVX92Controller)
{
    Controller& controller = open("VX92", {{"sourceMode", 2}, {"sourceEngine", 1}});
    KytVX92SourceMode mode = static_cast<KytVX92SourceMode>(0);
    ASSERT_EQ(controller.getVX92SourceMode(mode), 0);
    EXPECT_EQ(mode, 2);
    bool engine = false;
    // Cleared again so that the second getter has to write the mode itself.
    mode = static_cast<KytVX92SourceMode>(0);
    ASSERT_EQ(controller.getVX92SourceEngineMode(mode, engine), 0);
    EXPECT_EQ(mode, 2);
    EXPECT_TRUE(engine);
    EXPECT_EQ(channelOf(callKinds()), Channel::Hid);
}

// The device may never send its report: the getter still answers 0, with what it last knew.
TEST_F(VX92GetterTest, SourceEngineWithoutAReportAnswersTheLastValues)
{
    Controller& controller = open("VX92", {{"sourceMode", 2}, {"sourceEngine", 1}, {"inputReports", false}});
    // Both start at values other than the expected 0 and false, so the getter must overwrite them
    // even without a report.
    KytVX92SourceMode mode = static_cast<KytVX92SourceMode>(1);
    bool engine = true;
    EXPECT_EQ(controller.getVX92SourceEngineMode(mode, engine), 0);
    EXPECT_EQ(mode, 0);
    EXPECT_FALSE(engine);
}

TEST_F(VX92GetterTest, ThirdOutputHasNoSourceModeButItsFreezeMode)
{
    Controller& controller = open("VX92", blocks({{kSettingsSelector, Bytes(28, 0)}}), kThirdOutput);
    KytVX92SourceMode mode = static_cast<KytVX92SourceMode>(1);
    bool engine = false;
    EXPECT_EQ(controller.getVX92SourceMode(mode), -2);
    EXPECT_EQ(controller.getVX92SourceEngineMode(mode, engine), -2);
    EXPECT_EQ(controller.setVX92SourceMode(mode), -2);
    // The three refusals above must come before any device call.
    EXPECT_TRUE(callKinds().empty());
    // The four values fit a test of bit 0 alone: 0x21 and 0x01 read as 1, 0x12 and 0x00 as 0.
    for (const auto& [value, freeze] : std::vector<std::pair<int, int>>{{0x21, 1}, {0x12, 0}, {0x01, 1}, {0x00, 0}}) {
        SCOPED_TRACE(value);
        Bytes settings(28, 0);
        settings[27] = static_cast<std::uint8_t>(value);
        setBlock(kSettingsSelector, settings);
        // Starts at -1, which is neither expected result, so a getter that leaves it untouched is
        // noticed.
        KytVX92FreezeScreenMode read = static_cast<KytVX92FreezeScreenMode>(-1);
        ASSERT_EQ(controller.getVX92FreezeScreenMode(read), 0);
        EXPECT_EQ(read, freeze);
    }
}

TEST_F(VX92GetterTest, FreezeModeOfAShortBlockFails)
{
    KytVX92FreezeScreenMode read = KYT_VX92_LAST_FRAME_NO;
    // The freeze mode sits at index 27, so 27 bytes are one too few; the output must keep its
    // value.
    EXPECT_EQ(open("VX92", blocks({{kSettingsSelector, Bytes(27, 1)}})).getVX92FreezeScreenMode(read), -13);
    EXPECT_EQ(read, KYT_VX92_LAST_FRAME_NO);
}

TEST_F(VX92GetterTest, SourceModeIsWrittenThroughTheVX92Controller)
{
    ASSERT_EQ(open("VX92").setVX92SourceMode(static_cast<KytVX92SourceMode>(1)), 0);
    EXPECT_EQ(m_box->state()["sourceMode"], 1);
    EXPECT_EQ(channelOf(callKinds()), Channel::Hid);
    EXPECT_EQ(open("VX48G2").setVX92SourceMode(static_cast<KytVX92SourceMode>(1)), -2);
}

}  // namespace
