// What each capture-box setting writes to the device, byte for byte, and how the getters decode
// the device's bytes.
#include "CaptureBoxFixture.h"

#include <functional>

namespace {

using KYTSDK::KYTDeviceControllerImpl;
using KYTSDK::KytResult;
using Bytes = std::vector<std::uint8_t>;
using Changes = std::vector<std::pair<std::size_t, std::uint8_t>>;
namespace Code = KYTSDK::ResultCode;
namespace Controller = KYTSDK::Device::Controller;

constexpr int kVX62 = 7;
constexpr int kVX27 = 10;
constexpr int kVX29 = 11;
constexpr int kVX83 = 12;
constexpr int kVX46G2 = 15;
constexpr int kVX92 = 24;
constexpr std::uint32_t kSettings = 11;
constexpr std::uint32_t kColourRange = 16;
constexpr std::uint32_t kCodec = 17;
constexpr std::uint32_t kVolume = 13;

// Works on its own copy of the block. An index beyond the block makes at() throw, so a wrong table
// row fails the test instead of writing out of bounds.
Bytes apply(Bytes block, const Changes& changes)
{
    for (const auto& [index, value] : changes)
        block.at(index) = value;
    return block;
}

// A setter reads the whole block, changes its field and a command byte, and writes everything
// back. A row therefore describes the difference between two blocks, not a full block.
struct WriteCase {
    const char* name;
    int model;
    std::uint32_t selector;
    Changes before;  // device bytes changed from the model's defaults before the call
    std::function<KytResult(KYTDeviceControllerImpl&)> call;
    // The command byte belongs to the field's group: byte 0, 15 or 20 of the settings block. The
    // codec, colour range and volume rows list no command byte.
    Changes written;  // the bytes the write changes; every other byte goes back as read
};

// GoogleTest finds this by argument-dependent lookup and prints the name; without it a failure
// would dump the struct's raw bytes.
void PrintTo(const WriteCase& row, std::ostream* out)
{
    *out << row.name;
}

// Several fields share a byte, so rows start from values that expose a careless overwrite. Byte 8
// holds H.264 quality in its high nibble and MJPEG in its low one, with codes 0 for best, 1 for
// good and 2 for normal. H.264 best turns 0x12 into 0x02, and MJPEG normal turns 0x10 into 0x12.
// Debug level sits in the high nibble of byte 23 as level plus one, so level 1 turns 0x1F into
// 0x2F, while debug state is bit 0 of that byte.
const std::vector<WriteCase>& writeCases()
{
    using C = KYTDeviceControllerImpl;
    // Out-of-range input is reduced, not refused, in these rows. The year 0x17D is sent as 0x7D,
    // quality 7 as best and debug level 9 as code 0. The VX29 headphone volume has seven bits
    // beside the mute bit, so 200 becomes 72 and 0x85 turns into 0x80 | 72. One byte can serve
    // different settings by model: byte 17 is AP control with command 4 on the VX29 and HDR to SDR
    // with command 2 on the VX83.
    static const std::vector<WriteCase> cases = {
        {"ClockLowBytesWithCommand2", kVX29, kSettings, {},
         [](C& c) { return c.setRTCDateTime({0x17D, 12, 31, 23, 59, 58}); },
         {{0, 2}, {2, 0x7D}, {3, 12}, {4, 31}, {5, 23}, {6, 59}, {7, 58}}},
        {"H264BestKeepsMJPEG", kVX27, kSettings, {{8, 0x12}},
         [](C& c) { return c.setH264EncodingQuality(Controller::KYT_ENCODE_QUALITY_BEST); }, {{0, 4}, {8, 0x02}}},
        {"H264UnknownQualityWritesBest", kVX62, kSettings, {{8, 0x20}},
         [](C& c) { return c.setH264EncodingQuality(static_cast<Controller::KytEncodeQuality>(7)); },
         {{0, 4}, {8, 0x00}}},
        {"MJPEGNormalKeepsH264", kVX27, kSettings, {{8, 0x10}},
         [](C& c) { return c.setMJPEGEncodingQuality(Controller::KYT_ENCODE_QUALITY_NORMAL); }, {{0, 4}, {8, 0x12}}},
        {"H265GoodKeepsLowBits", kVX29, kSettings, {{16, 0x2B}},
         [](C& c) { return c.setH265EncodingQuality(Controller::KYT_ENCODE_QUALITY_GOOD); }, {{0, 4}, {16, 0x1B}}},
        {"APControlOffWithCommand4", kVX29, kSettings, {},
         [](C& c) { return c.setAPControl(false); }, {{15, 4}, {17, 0}}},
        {"APControlWrittenEvenWhenUnchanged", kVX29, kSettings, {},
         [](C& c) { return c.setAPControl(true); }, {{15, 4}}},
        {"RecordingStart", kVX29, kSettings, {}, [](C& c) { return c.startRecording(true); }, {{15, 2}, {18, 1}}},
        {"RecordingStop", kVX29, kSettings, {{18, 1}}, [](C& c) { return c.startRecording(false); },
         {{15, 2}, {18, 2}}},
        {"LinkModeScaler", kVX46G2, kSettings, {},
         [](C& c) { return c.setLinkMode(Controller::KYT_LINK_MODE_SCALER); }, {{20, 1}, {21, 1}}},
        {"DebugLevel1KeepsLowBits", kVX29, kSettings, {{23, 0x1F}},
         [](C& c) { return c.setDebugLevel(static_cast<Controller::KytDebugLevel>(1)); }, {{20, 4}, {23, 0x2F}}},
        {"DebugLevelUnknownWritesCode0", kVX83, kSettings, {{23, 0x25}},
         [](C& c) { return c.setDebugLevel(static_cast<Controller::KytDebugLevel>(9)); }, {{20, 4}, {23, 0x05}}},
        {"DebugStateOnSetsBit0Only", kVX29, kSettings, {{23, 0x1E}},
         [](C& c) { return c.setDebugState(true); }, {{20, 4}, {23, 0x1F}}},
        {"DebugStateOffClearsBit0Only", kVX83, kSettings, {{23, 0x13}},
         [](C& c) { return c.setDebugState(false); }, {{20, 4}, {23, 0x12}}},
        {"VX92DebugStateInByte24", kVX92, kSettings, {}, [](C& c) { return c.setDebugState(true); },
         {{20, 8}, {24, 1}}},
        {"DebugConnectOn", kVX29, kSettings, {}, [](C& c) { return c.setDebugConnect(true); }, {{20, 8}, {24, 1}}},
        {"RecordCodecH265", kVX29, kCodec, {}, [](C& c) { return c.setRecordCodec(KYTSDK::KYT_MEDIA_CODEC_H265); },
         {{8, 1}}},
        {"RecordCodecH264", kVX29, kCodec, {{8, 1}},
         [](C& c) { return c.setRecordCodec(KYTSDK::KYT_MEDIA_CODEC_H264); }, {{8, 0}}},
        {"HDCPOnWithCommand16", kVX83, kSettings, {{0, 0}, {9, 0}}, [](C& c) { return c.setHDCPMode(true); },
         {{0, 16}, {9, 1}}},
        {"HDCPOff", kVX83, kSettings, {{0, 0}, {9, 1}}, [](C& c) { return c.setHDCPMode(false); },
         {{0, 16}, {9, 0}}},
        {"HDRToSDROnWithCommand2", kVX83, kSettings, {{15, 0}, {17, 0}}, [](C& c) { return c.setHDRToSDR(true); },
         {{15, 2}, {17, 1}}},
        {"HDRToSDROff", kVX83, kSettings, {{15, 0}, {17, 1}}, [](C& c) { return c.setHDRToSDR(false); },
         {{15, 2}, {17, 0}}},
        {"LEDValueWithCommand1", kVX62, kSettings, {{0, 0}, {1, 3}},
         [](C& c) { return c.setLED(static_cast<Controller::KytLED>(15)); }, {{0, 1}, {1, 15}}},
        {"LEDHighestValue", kVX62, kSettings, {{0, 0}, {1, 0}},
         [](C& c) { return c.setLED(static_cast<Controller::KytLED>(23)); }, {{0, 1}, {1, 23}}},
        {"VX92LastFrameNoWithCommand64", kVX92, kSettings, {{20, 0}, {27, 0}},
         [](C& c) { return c.setVX92FreezeScreenMode(Controller::KYT_VX92_LAST_FRAME_NO); }, {{20, 64}, {27, 1}}},
        {"VX92LastFrameUnknownModeIsYes", kVX92, kSettings, {{20, 0}, {27, 1}},
         [](C& c) { return c.setVX92FreezeScreenMode(static_cast<Controller::KytVX92FreezeScreenMode>(2)); },
         {{20, 64}, {27, 0}}},
        {"ColourRange1", kVX83, kColourRange, {{0, 0}},
         [](C& c) { return c.setColorRange(static_cast<Controller::KytColorRange>(1)); }, {{0, 1}}},
        {"ColourRangeUnknownWrites2", kVX83, kColourRange, {{0, 0}},
         [](C& c) { return c.setColorRange(static_cast<Controller::KytColorRange>(3)); }, {{0, 2}}},
        {"VX29HeadphoneVolumeKeepsMuteBit", kVX29, kCodec, {{9, 0x85}},
         [](C& c) { return c.setHeadphoneVolume(200); }, {{9, 0x80 | 72}}},
        {"VX29HeadphoneVolumeUnmuted", kVX29, kCodec, {{9, 0x05}}, [](C& c) { return c.setHeadphoneVolume(33); },
         {{9, 33}}},
        {"VX29HeadphoneMuteKeepsVolume", kVX29, kCodec, {{9, 0x15}},
         [](C& c) { return c.setHeadphoneVolumeMute(true); }, {{9, 0x95}}},
        {"VX29HeadphoneUnmuteKeepsVolume", kVX29, kCodec, {{9, 0x95}},
         [](C& c) { return c.setHeadphoneVolumeMute(false); }, {{9, 0x15}}},
        // The worker writes the volume block on its own thread; closing lets it finish first.
        {"VolumeBlockHeadphoneByte5LowByte", kVX27, kVolume, {{5, 9}},
         [](C& c) {
             // 300 does not fit in the byte and is cut to its low eight bits, 44. The result is
             // kept first because the row must return the setter's answer, not that of the close.
             const KytResult result = c.setHeadphoneVolume(300);
             c.closeDevice();
             return result;
         },
         {{5, 44}}},
    };
    return cases;
}

class CaptureSettingsWrites : public CaptureBoxFixture, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(CaptureSettingsWrites, WritesOnlyItsFieldAndCommand)
{
    const WriteCase& row = GetParam();
    KYTDeviceControllerImpl& controller = open(row.model);
    // Applied after opening, so the device differs from the state it had when the controller
    // opened it.
    for (const auto& [index, value] : row.before)
        setDeviceBytes(row.selector, {{index, value}});
    // The reference for the expected block, taken after the changes above and before the setter
    // runs.
    const Bytes read = deviceBlock(row.selector);

    EXPECT_EQ(row.call(controller), Code::kSuccess);
    const Bytes expected = apply(read, row.written);
    // One write carrying the whole block: a second write, or a stray change to any other byte,
    // fails here.
    EXPECT_EQ(writes(row.selector), std::vector<Bytes>{expected});
    // Confirms that the device took the block, not merely that it was sent.
    EXPECT_EQ(deviceBlock(row.selector), expected);
}

// The row names become part of the test names, so they must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Setters, CaptureSettingsWrites, ::testing::ValuesIn(writeCases()),
                         [](const ::testing::TestParamInfo<WriteCase>& test) { return std::string(test.param.name); });

// A separate fixture because GoogleTest does not allow TEST_F and TEST_P in one suite.
class CaptureSettingsEdges : public CaptureBoxFixture {};

TEST_F(CaptureSettingsEdges, VX92DebugStateSwitchesTheMicrocontrollerFirst)
{
    KYTDeviceControllerImpl& controller = open(kVX92);
    ASSERT_EQ(controller.setDebugState(true), Code::kSuccess);
    // The microcontroller's own switch, apart from the debug bit that the extension block holds.
    EXPECT_EQ(m_device->state()["debugState"], true);

    forgetTraffic();
    // Fails every kind of request to this device, so the first step of the setter is the one that
    // breaks.
    m_services.m_bench->faults().failAlways(kSerial, Sim::FaultPlan::kAny, {});
    EXPECT_NE(controller.setDebugState(false), Code::kSuccess);
    m_services.m_bench->faults().clear();
    // A failed microcontroller step ends the call before the block is written, so the two cannot
    // end up in different states this way.
    EXPECT_EQ(writeCount(), 0u);
    const auto warnings = logged("WARNING");
    ASSERT_FALSE(warnings.empty());
    EXPECT_EQ(warnings.back().message, "Failed to set mcu debug state.");
}

TEST_F(CaptureSettingsEdges, LinkModeTheBoxAlreadyHasIsNotWrittenAgain)
{
    KYTDeviceControllerImpl& controller = open(kVX46G2);
    setDeviceBytes(kSettings, {{21, 1}});
    // Mode 5 counts as the scaler, the code 1 already in byte 21. Comparing the raw 5 with 1 would
    // see a difference and write.
    EXPECT_EQ(controller.setLinkMode(static_cast<Controller::KytLinkMode>(5)), Code::kSuccess);
    // The one read is how the setter learns the current mode; it does not answer from memory.
    EXPECT_EQ(m_services.calls(Sim::UvcExtensionUnitProtocol::kGet).size(), 1u);
    EXPECT_EQ(writeCount(), 0u);
}

TEST_F(CaptureSettingsEdges, RecordCodecOutsideH264AndH265IsRefusedAfterTheRead)
{
    KYTDeviceControllerImpl& controller = open(kVX29);
    for (const int codec : {0, 3}) {
        SCOPED_TRACE(codec);
        // Restarts the counts, so each codec is checked for one read and one warning of its own.
        forgetTraffic();
        EXPECT_EQ(controller.setRecordCodec(static_cast<KYTSDK::KytMediaCodec>(codec)), Code::kBadArgument);
        // The argument is checked after the read, so even a codec that is refused costs a
        // transfer.
        EXPECT_EQ(m_services.calls(Sim::UvcExtensionUnitProtocol::kGet).size(), 1u);
        EXPECT_EQ(writeCount(), 0u);
        const auto warnings = logged("WARNING");
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings.front().message, "Invalid record codec.");
    }
}

TEST_F(CaptureSettingsEdges, QualityWrittenIsTheQualityReadBack)
{
    KYTDeviceControllerImpl& controller = open(kVX27);
    for (const auto quality : {Controller::KYT_ENCODE_QUALITY_NORMAL, Controller::KYT_ENCODE_QUALITY_GOOD,
                               Controller::KYT_ENCODE_QUALITY_BEST}) {
        SCOPED_TRACE(quality);
        ASSERT_EQ(controller.setMJPEGEncodingQuality(quality), Code::kSuccess);
        // Zero is none of the three qualities, which read back as 1, 2 and 3, so an output left
        // alone cannot pass.
        Controller::KytEncodeQuality read{};
        ASSERT_EQ(controller.getMJPEGEncodingQuality(read), Code::kSuccess);
        EXPECT_EQ(read, quality);
    }
}

TEST_F(CaptureSettingsEdges, FactoryResetWritesByte0AndKeepsTheCameraBlock)
{
    KYTDeviceControllerImpl& controller = open(25, withBlock(25, 21, {0, 3, 5, 7}));
    EXPECT_EQ(controller.factoryReset(), Code::kSuccess);
    // Byte 0 becomes 1 and the other three bytes go back as read.
    EXPECT_EQ(writes(21), (std::vector<Bytes>{{1, 3, 5, 7}}));
}

// The forwarded operations reach the Realtek chip unchanged.
TEST_F(CaptureSettingsEdges, ForceSpeedGoesToTheChip)
{
    KYTDeviceControllerImpl& controller = open(17);  // VX48G2
    EXPECT_EQ(controller.setForceSpeed(static_cast<Controller::KytUSBForceSpeed>(2)), Code::kSuccess);
    // Looks at the device's own state, so a setter and getter that agree only with each other
    // would not pass.
    EXPECT_EQ(m_device->state()["forceSpeed"], 2);
    Controller::KytUSBForceSpeed speed{};
    EXPECT_EQ(controller.getForceSpeed(speed), Code::kSuccess);
    EXPECT_EQ(static_cast<int>(speed), 2);
}

TEST_F(CaptureSettingsEdges, SuffixNameIsNotSupportedOnTheVX48G2ThoughItHasAChip)
{
    KYTDeviceControllerImpl& controller = open(17);
    KYTSDK::KytU16String name;
    EXPECT_EQ(controller.getSuffixName(name), Code::kNotSupported);
    EXPECT_EQ(controller.setSuffixName(name), Code::kNotSupported);
    // Both calls are refused before any request goes out.
    EXPECT_TRUE(m_services.m_bench->callLog().records().empty());
}

// Getters: the device's bytes and what each answers.
struct ReadCase {
    const char* name;
    int model;
    Changes bytes;  // selector 11 unless the getter says otherwise
    std::function<std::string(KYTDeviceControllerImpl&)> read;  // "result:value"
    std::string expected;
};

// The cast gives bools and enums one numeric form: success with true becomes "0:1", success with
// an encode quality of good "0:2".
template <typename Value>
std::string answer(KytResult result, Value value)
{
    return std::to_string(result) + ":" + std::to_string(static_cast<long long>(value));
}

const std::vector<ReadCase>& readCases()
{
    using C = KYTDeviceControllerImpl;
    // Starts at false, so an expected "0:1" proves that the getter wrote the output.
    auto debugState = [](C& c) { bool on = false; const KytResult r = c.getDebugState(on); return answer(r, on); };
    auto debugLevel = [](C& c) {
        auto level = static_cast<Controller::KytDebugLevel>(7);  // shows an output left alone
        const KytResult r = c.getDebugLevel(level);
        return answer(r, level);
    };
    auto debugConnect = [](C& c) { bool on = false; const KytResult r = c.getDebugConnect(on); return answer(r, on); };
    // Starts at true because its row expects off; an untouched output would read "0:1".
    auto apControl = [](C& c) { bool on = true; const KytResult r = c.getAPControl(on); return answer(r, on); };
    auto linkMode = [](C& c) {
        Controller::KytLinkMode mode{};
        const KytResult r = c.getLinkMode(mode);
        return answer(r, mode);
    };
    // The quality readers share the device codes but differ in where they look: H.264 in the high
    // nibble of byte 8, MJPEG in the low nibble, H.265 in the high nibble of byte 16.
    auto h264 = [](C& c) { Controller::KytEncodeQuality q{}; const KytResult r = c.getH264EncodingQuality(q); return answer(r, q); };
    auto mjpeg = [](C& c) { Controller::KytEncodeQuality q{}; const KytResult r = c.getMJPEGEncodingQuality(q); return answer(r, q); };
    auto h265 = [](C& c) { Controller::KytEncodeQuality q{}; const KytResult r = c.getH265EncodingQuality(q); return answer(r, q); };
    // For byte 8 = 0x12 the high nibble 1 is good, answered as 2, and the low nibble 2 is normal,
    // answered as 1. H.265 code 15 also reads as normal. Debug level code 2 is level 1, while code
    // 3 succeeds without touching the output, hence "0:7". On the VX92, 0x21 in byte 24 still
    // means debug state on, but debug connect compares the whole byte, so 0x11 is off.
    static const std::vector<ReadCase> cases = {
        {"VX92DebugStateFromByte24LowBits", kVX92, {{24, 0x21}}, debugState, "0:1"},
        {"VX83DebugStateFromByte23", kVX83, {{23, 0x01}, {24, 0x00}}, debugState, "0:1"},
        {"VX83DebugStateIgnoresByte24", kVX83, {{23, 0x10}, {24, 0x21}}, debugState, "0:0"},
        {"DebugLevelCode1IsLevel0", kVX29, {{23, 0x10}}, debugLevel, "0:0"},
        {"DebugLevelCode2IsLevel1", kVX29, {{23, 0x2F}}, debugLevel, "0:1"},
        {"DebugLevelUnknownCodeLeavesOutput", kVX29, {{23, 0x31}}, debugLevel, "0:7"},
        {"DebugConnectNeedsTheWholeByte", kVX29, {{24, 0x11}}, debugConnect, "0:0"},
        {"DebugConnectOn", kVX83, {{24, 0x01}}, debugConnect, "0:1"},
        {"APControlOnlyByte1", kVX29, {{17, 2}}, apControl, "0:0"},
        {"LinkModeAnyNonZeroIsScaler", kVX46G2, {{21, 2}}, linkMode, "0:1"},
        {"LinkModeZeroIsRelink", kVX46G2, {{21, 0}}, linkMode, "0:0"},
        {"H264HighBitsOf0x12IsGood", kVX27, {{8, 0x12}}, h264, "0:2"},
        {"MJPEGLowBitsOf0x12IsNormal", kVX27, {{8, 0x12}}, mjpeg, "0:1"},
        {"H264HighBitsOf0x01IsBest", kVX27, {{8, 0x01}}, h264, "0:3"},
        {"MJPEGLowBitsOf0x01IsGood", kVX27, {{8, 0x01}}, mjpeg, "0:2"},
        {"H265Code15IsNormal", kVX29, {{16, 0xF0}}, h265, "0:1"},
        {"H265Code0IsBest", kVX29, {{16, 0x0F}}, h265, "0:3"},
    };
    return cases;
}

class CaptureSettingsReads : public CaptureBoxFixture, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(CaptureSettingsReads, DecodesTheDeviceBytes)
{
    const ReadCase& row = GetParam();
    KYTDeviceControllerImpl& controller = open(row.model);
    // Bytes change after opening, so the getter has to fetch them from the device now.
    for (const auto& [index, value] : row.bytes)
        setDeviceBytes(kSettings, {{index, value}});
    EXPECT_EQ(row.read(controller), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Getters, CaptureSettingsReads, ::testing::ValuesIn(readCases()),
                         [](const ::testing::TestParamInfo<ReadCase>& test) { return std::string(test.param.name); });

TEST_F(CaptureSettingsEdges, ClockFieldsAreTheBytesUnsigned)
{
    KYTDeviceControllerImpl& controller = open(kVX29);
    // 0xC8 lies outside the range of seconds on purpose: it must come back as 200, not as -56 from
    // a signed byte, and not be rejected.
    setDeviceBytes(kSettings, {{2, 124}, {3, 5}, {4, 1}, {5, 13}, {6, 2}, {7, 0xC8}});
    Controller::KytRTCDateTime clock{};
    ASSERT_EQ(controller.getRTCDateTime(clock), Code::kSuccess);
    // The year is the raw byte, 124, with no base year added.
    EXPECT_EQ((std::vector<int>{clock.year, clock.month, clock.day, clock.hour, clock.minute, clock.second}),
              (std::vector<int>{124, 5, 1, 13, 2, 200}));
}

TEST_F(CaptureSettingsEdges, RecordCodecOnlyCode1IsH265)
{
    KYTDeviceControllerImpl& controller = open(kVX29);
    // Code 5 shows that the getter tests for exactly 1 and takes other codes as H.264.
    for (const auto& [code, expected] : std::vector<std::pair<std::uint8_t, KYTSDK::KytMediaCodec>>{
             {0, KYTSDK::KYT_MEDIA_CODEC_H264}, {1, KYTSDK::KYT_MEDIA_CODEC_H265}, {5, KYTSDK::KYT_MEDIA_CODEC_H264}}) {
        SCOPED_TRACE(static_cast<int>(code));
        setDeviceBytes(kCodec, {{8, code}});
        // Declared inside the loop so that each code starts from zero, a value setRecordCodec
        // refuses as neither codec; an output left alone would fail.
        KYTSDK::KytMediaCodec codec{};
        ASSERT_EQ(controller.getRecordCodec(codec), Code::kSuccess);
        EXPECT_EQ(codec, expected);
    }
}

}  // namespace
