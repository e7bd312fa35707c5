/*
 * Checks how a controller turns the raw blocks of an extension unit into device state, video
 * information and preview state. A test opens a model through the fixture, places bytes in the
 * simulated device under a selector (10 for the device state, 18 for the video stream), calls the
 * getter and compares outputs, result code and warnings. Refused reads are checked for what they
 * leave alone as well as for their code. The last test places no blocks and relies on the bench's
 * own defaults.
 */
#include "ControllerBench.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using KYTSDK::KYTDeviceControllerImpl;
using KYTSDK::KytFrameRate;
using KYTSDK::KytResolution;
using KYTSDK::KytResult;
using KYTSDK::KytVideoFormat;
using KYTSDK::Device::Controller::KytDeviceStateInfo;
using Record = LogCapture::Record;

constexpr char kTag[] = "KYTDeviceControllerImpl";

class ControllerStateTest : public ::testing::Test {
protected:
    // Replaces the fixture's device and controller, so a reference from an earlier call dangles
    // after the next one. The loops below therefore take a new reference in each pass.
    KYTDeviceControllerImpl& open(int modelId, const std::string& serial)
    {
        device = bench.plugModel(modelId, serial);
        controller = std::make_unique<KYTDeviceControllerImpl>(ControllerBench::recordOf(*device));
        // Not fatal, because gtest's ASSERT macros can only be used in functions that return void.
        EXPECT_EQ(controller->openDevice(), 0);
        return *controller;
    }

    // Members are destroyed in reverse order, so the controller goes first, then the device, and
    // the bench last. Moving the bench below them would tear it down while a controller is still
    // alive.
    ControllerBench bench;
    std::shared_ptr<Sim::BenchDevice> device;
    std::unique_ptr<KYTDeviceControllerImpl> controller;
};

TEST_F(ControllerStateTest, ExtensionUnitStateIsDecoded)
{
    KYTDeviceControllerImpl& vx62 = open(7, "S1");
    // Nine bytes are enough for this model, while model 11 in the next test needs 15 under the
    // same selector; the required length belongs to the model's layout.
    ControllerBench::setBlock(*device, 10, {16, 0x40, 0, 2, 8, 0, 1, 0, 0});
    KytDeviceStateInfo state;
    ASSERT_EQ(vx62.getDeviceState(state), 0);
    EXPECT_EQ(state.signalValid, 1);
    EXPECT_EQ(state.width, 1920U);
    EXPECT_EQ(state.height, 1080U);
    EXPECT_EQ(state.frameRate, 6000U);
    EXPECT_EQ(state.colorSpace, 5U);
    EXPECT_EQ(state.signalCodeA, 2U);
    EXPECT_EQ(state.audioSampleRate, 2U);
    EXPECT_EQ(state.statusCode, 1U);
}

TEST_F(ControllerStateTest, ShortStateBlockIsRefusedWithTheShortBlockText)
{
    KYTDeviceControllerImpl& vx29 = open(11, "S2");
    ControllerBench::setBlock(*device, 10, {14, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    LogCapture log;
    KytDeviceStateInfo state;
    // A marker value: the length has to be checked before any field is written, so the 5 must
    // still be there after the refusal.
    state.width = 5;
    EXPECT_EQ(vx29.getDeviceState(state), -13);
    EXPECT_EQ(state.width, 5U);
    EXPECT_EQ(log.records("WARNING"),
              (std::vector<Record>{{"WARNING", kTag, "getDeviceState",
                                    "Extension block is too short. [Selector: 10, Size: 10, Needed: 15]"}}));
}

TEST_F(ControllerStateTest, TransferFailureIsPassedOn)
{
    KYTDeviceControllerImpl& vx62 = open(7, "S3");
    bench.m_bench->faults().failNext("S3", "xu.get", 1, {});
    LogCapture log;
    KytDeviceStateInfo state;
    EXPECT_EQ(vx62.getDeviceState(state), -13);
    const auto warnings = log.records("WARNING");
    // Guards the back() below, which is undefined on an empty vector. Only the last warning is
    // compared, since lower layers may log theirs first. The code is -13 as for a short block, so
    // the text tells the two failures apart.
    ASSERT_FALSE(warnings.empty());
    EXPECT_EQ(warnings.back(), (Record{"WARNING", kTag, "getDeviceState", "Failed to get extension."}));
}

TEST_F(ControllerStateTest, ChipControllerAnswersForItsModels)
{
    KYTDeviceControllerImpl& vx48g2 = open(17, "S4");
    KytDeviceStateInfo state;
    EXPECT_EQ(vx48g2.getDeviceState(state), 0);
    // Shows that the state came through the chip and not through an extension unit read.
    EXPECT_TRUE(bench.calls("xu.get").empty());
}

struct VideoInfoCase {
    const char* name;
    std::vector<std::uint8_t> block;
    KytResult result;
    std::optional<KytVideoFormat> format;  // nullopt: left as it was
    std::optional<KytResolution> resolution;
    std::optional<KytFrameRate> frameRate;
    std::vector<std::string> warnings;
};

// Byte 0 is the stream byte, the low three bits of byte 1 are the format, and byte 2 holds the
// resolution code in its high half and the frame-rate code in its low half. So {2, 0x02, 0xB1} is
// streaming, format 2 for NV12, resolution 11 for 960x540 and rate 1 for 5 frames. The outputs are
// filled in that order: 0x99 fails on rate code 9 after the format and 3840x2160 have already been
// written.
TEST_F(ControllerStateTest, VideoInfoVectors)
{
    KYTDeviceControllerImpl& km89 = open(33, "S5");
    // None of the cases decodes to H265, 1x1 or a rate of 1, so finding these values afterwards
    // proves that the output was not written.
    const KytVideoFormat untouchedFormat = KYTSDK::KYT_VIDEO_FORMAT_H265;
    const KytResolution untouchedResolution(1, 1);
    const KytFrameRate untouchedRate(1, 1);
    const VideoInfoCase cases[] = {
        {"2560x1440 JPEG at 60", {1, 0x01, 0x88}, 0, KYTSDK::KYT_VIDEO_FORMAT_JPEG, KytResolution(2560, 1440), KytFrameRate(60, 1), {}},
        {"resolution code 0", {1, 0x01, 0x08}, 0, KYTSDK::KYT_VIDEO_FORMAT_JPEG, KytResolution(0, 0), KytFrameRate(60, 1), {}},
        {"NV12 960x540 at 5", {2, 0x02, 0xB1}, 0, KYTSDK::KYT_VIDEO_FORMAT_NV12, KytResolution(960, 540), KytFrameRate(5, 1), {}},
        {"format bits above the low three ignored", {1, 0xF8, 0x66}, 0, KYTSDK::KYT_VIDEO_FORMAT_YUY2, KytResolution(1920, 1080), KytFrameRate(30, 1), {}},
        {"not streaming", {0, 0x01, 0x66}, -27, std::nullopt, std::nullopt, std::nullopt, {}},
        {"format code 3", {1, 0x03, 0x66}, -16, std::nullopt, std::nullopt, std::nullopt,
         {"Failed to get video format. [Value: 3]", "Failed to get video format."}},
        {"resolution code 12", {1, 0x00, 0xC6}, -16, KYTSDK::KYT_VIDEO_FORMAT_YUY2, std::nullopt, std::nullopt,
         {"Failed to get video resolution. [Value: 12]", "Failed to get video resolution."}},
        {"frame-rate code 9", {1, 0x02, 0x99}, -16, KYTSDK::KYT_VIDEO_FORMAT_NV12, KytResolution(3840, 2160), std::nullopt,
         {"Failed to get video frame rate. [Value: 9]", "Failed to get video frame rate."}},
        {"block too short", {1, 0x01}, -13, std::nullopt, std::nullopt, std::nullopt,
         {"Extension block is too short. [Selector: 18, Size: 2, Needed: 3]"}},
    };
    for (const VideoInfoCase& c : cases) {
        SCOPED_TRACE(c.name);
        ControllerBench::setBlock(*device, 18, c.block);
        LogCapture log;
        KytVideoFormat format = untouchedFormat;
        KytResolution resolution = untouchedResolution;
        KytFrameRate frameRate = untouchedRate;
        EXPECT_EQ(km89.getVideoInfo(format, resolution, frameRate), c.result);
        EXPECT_EQ(format, c.format.value_or(untouchedFormat));
        EXPECT_EQ(resolution, c.resolution.value_or(untouchedResolution));
        EXPECT_EQ(frameRate, c.frameRate.value_or(untouchedRate));
        std::vector<std::string> warnings;
        for (const Record& record : log.records("WARNING"))
            warnings.push_back(record.message);
        // Order counts as well: the decoder's warning with the offending value comes first, then
        // the getter's. A device that is not streaming answers -27 without any warning.
        EXPECT_EQ(warnings, c.warnings);
    }
}

TEST_F(ControllerStateTest, PreviewStateIsTheStreamByte)
{
    KYTDeviceControllerImpl& km89 = open(33, "S6");
    struct Case {
        std::uint8_t streamByte;
        bool previewing;
    };
    for (const Case c : {Case{0x80, true}, Case{1, true}, Case{0, false}}) {
        SCOPED_TRACE(static_cast<int>(c.streamByte));
        // One byte is enough here, although getVideoInfo needs three from the same selector. Any
        // non-zero value means previewing, so 0x80 counts as much as 1.
        ControllerBench::setBlock(*device, 18, {c.streamByte});
        // Starts as the opposite of the expected value, so a getter that returns 0 without writing
        // its output fails.
        bool previewing = !c.previewing;
        EXPECT_EQ(km89.getPreviewState(previewing), 0);
        EXPECT_EQ(previewing, c.previewing);
    }
}

// The demo bench's defaults answer every information getter of these models.
TEST_F(ControllerStateTest, BenchDefaultsAnswer)
{
    for (const int modelId : {1, 2, 3, 7, 9, 10, 11, 12, 15, 16, 24}) {
        SCOPED_TRACE(modelId);
        KYTDeviceControllerImpl& capture = open(modelId, "D" + std::to_string(modelId));
        KytDeviceStateInfo state;
        ASSERT_EQ(capture.getDeviceState(state), 0);
        EXPECT_EQ(state.width, 1920U);
        EXPECT_EQ(state.frameRate, 6000U);
    }
    for (const int modelId : {25, 26, 33}) {
        SCOPED_TRACE(modelId);
        KYTDeviceControllerImpl& camera = open(modelId, "D" + std::to_string(modelId));
        KytVideoFormat format{};
        KytResolution resolution;
        KytFrameRate frameRate;
        ASSERT_EQ(camera.getVideoInfo(format, resolution, frameRate), 0);
        EXPECT_EQ(resolution, KytResolution(1920, 1080));
    }
}

}  // namespace
