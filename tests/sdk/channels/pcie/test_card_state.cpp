/*
 * Checks what the card controller reads when it opens a card and when it is asked for input state,
 * versions, HDCP and HDR settings. Opening reads the versions and then the lighting, and keeps the
 * version texts for later calls. getDeviceState fills its record from up to five property reads,
 * and a block that the model switches off or that cannot be read leaves the caller's fields alone.
 * The tests shape the bench card with JSON, then compare results, logged requests and warnings.
 * The fixture's open leaves the call log empty, so the tests about opening plug the card and call
 * openDevice themselves.
 */
#include "CardFixture.h"

#include "kytsdk/KytDeviceStateInfo.h"
#include "kytsdk/KytHDRMetadata.h"

using namespace CardTest;
using KYTSDK::Device::Controller::KytDeviceStateInfo;

namespace {

class CardStateTest : public CardFixture {
protected:
    // A record whose every field the controller may leave alone carries a marker.
    static KytDeviceStateInfo marked()
    {
        KytDeviceStateInfo state;
        // Differs from the other markers because the controller resets this field to 0 even when a
        // block fails. The 7 used below is not a decoded value that any case here expects.
        state.statusCode = 77;
        state.signalValid = 7;
        state.width = 7;
        state.height = 7;
        state.progressive = 7;
        state.frameRate = 7;
        state.colorSpace = 7;
        state.signalCodeA = 7;
        state.dynamicRange = 7;
        state.bitDepth = 7;
        state.audioCode = 7;
        state.audioSampleRate = 7;
        state.audioFlag = 7;
        state.signalCodeB = 7;
        return state;
    }

    // Unplugs first so that a table of cases can present a new card state each time. The result
    // mixes decoded fields with the markers that were left alone.
    KytDeviceStateInfo readState(const nlohmann::json& cardState)
    {
        m_bench->unplug(kSerial);
        open("VX18", cardState);
        KytDeviceStateInfo state = marked();
        // EXPECT and not ASSERT, since ASSERT can only be used in a function that returns void.
        EXPECT_EQ(m_controller->getDeviceState(state), 0);
        return state;
    }
};

}  // namespace

TEST_F(CardStateTest, InputTimingDecode)
{
    struct Case {
        const char* name;
        nlohmann::json signal;
        std::uint8_t valid;
        std::uint32_t width;
        std::uint32_t height;
        std::uint8_t progressive;
        std::uint32_t rate;
    };
    // The rate is the numerator over the divisor, cut to a whole number: 6000 / 100 is 60, and
    // 60000 / 1001 is 59.94 and gives 59. An interlaced height stays at the 540 the card reports
    // and is not doubled. A lost lock clears only the valid flag, while a missing signal also
    // zeroes size and rate but still reads as progressive.
    const Case cases[] = {
        {"divisor 0 counts as 100", {{"rateNumerator", 6000}, {"rateDivisor", 0}}, 1, 1920, 1080, 1, 60},
        {"60000 / 1001", {{"rateNumerator", 60000}, {"rateDivisor", 1001}}, 1, 1920, 1080, 1, 59},
        {"interlaced", {{"interlaced", true}, {"width", 1920}, {"height", 540}}, 1, 1920, 540, 0, 60},
        {"no lock", {{"lockStatus", 1}}, 0, 1920, 1080, 1, 60},
        {"no signal", {{"present", false}}, 0, 0, 0, 1, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const KytDeviceStateInfo state = readState({{"signal", test.signal}});
        EXPECT_EQ(state.signalValid, test.valid);
        EXPECT_EQ(state.width, test.width);
        EXPECT_EQ(state.height, test.height);
        EXPECT_EQ(state.progressive, test.progressive);
        EXPECT_EQ(state.frameRate, test.rate);
        EXPECT_EQ(state.statusCode, 0u);
        // Left as the caller set them.
        EXPECT_EQ(state.signalCodeA, 7u);
        EXPECT_EQ(state.audioFlag, 7u);
        EXPECT_EQ(state.signalCodeB, 7u);
    }
}

TEST_F(CardStateTest, RequestsHaveTheDriversLayouts)
{
    readState({});
    // The log holds each request as it was sent, not the card's answer, which is why the buffers
    // are zero apart from a selector. The order counts too, because the blocks are checked by
    // index.
    const auto reads = gets();
    ASSERT_EQ(reads.size(), 5u);
    EXPECT_EQ(reads[0].set, kSignalSet);
    EXPECT_EQ(reads[0].id, 20u);
    EXPECT_EQ(reads[0].value, Buffer(20, 0));
    EXPECT_EQ(reads[0].instance, Buffer(44, 0));
    EXPECT_EQ(reads[1].set, kSystemSet);
    EXPECT_EQ(reads[1].id, 1051u);
    EXPECT_EQ(reads[1].value, prefixed(32, {}));
    EXPECT_EQ(reads[2].set, kInfoFrameSet);
    EXPECT_EQ(reads[2].id, 1u);
    // The first payload byte selects the InfoFrame by type, 0x82 for AVI, and the instance data
    // repeats the payload.
    EXPECT_EQ(reads[2].value, prefixed(56, {0x82}));
    EXPECT_EQ(reads[2].instance, payloadOf(prefixed(56, {0x82})));
    EXPECT_EQ(reads[3].id, 3u);
    EXPECT_EQ(reads[3].value, prefixed(32, {}));
    EXPECT_EQ(reads[4].set, kSystemSet);
    EXPECT_EQ(reads[4].id, 1043u);
    EXPECT_EQ(reads[4].value, Buffer(40, 0));
    EXPECT_EQ(reads[4].instance, Buffer(40, 0));
    // Each of the five reads has its own support query.
    EXPECT_EQ(calls("ks.property.support").size(), 5u);
}

TEST_F(CardStateTest, BitDepthColourHdrAndAudio)
{
    // The expected numbers are the controller's codes, not the card's units. Depths of 6, 10 and
    // 16 bits give 1, 3 and 5, and 14 bits has no code and gives 0. Audio at 32000 and 44100 Hz
    // gives 1 and 2, while 96000 Hz gives 0 and leaves the card's audio code, 9, to tell the rate.
    struct Case {
        const char* name;
        nlohmann::json signal;
        std::uint32_t bitDepth;
        std::uint32_t colorSpace;
        std::uint32_t dynamicRange;
        std::uint32_t audioCode;
        std::uint32_t audioRate;
    };
    // For YCbCr 4:4:4 the format decides the colour code: vic 16 gives 3 and vic 1 gives 4. For
    // RGB a stated range wins over the usual one for the format, so full with vic 16 gives 2 and
    // limited with vic 1 gives 1. Without an AVI InfoFrame the code is 0, yet the bit depth is
    // still decoded.
    const Case cases[] = {
        {"10 bits, YCbCr 4:4:4, CE format", {{"bitDepth", 10}, {"colourSpace", "ycbcr444"}, {"vic", 16}}, 3, 3, 1, 0, 3},
        {"14 bits, YCbCr 4:4:4, IT format", {{"bitDepth", 14}, {"colourSpace", "ycbcr444"}, {"vic", 1}}, 0, 4, 1, 0, 3},
        {"RGB full", {{"quantisation", "full"}, {"vic", 16}, {"hdr", true}}, 2, 2, 2, 0, 3},
        {"RGB limited stated", {{"quantisation", "limited"}, {"vic", 1}, {"audioRateHz", 44100}}, 2, 1, 1, 0, 2},
        {"96 kHz passes the code", {{"audioRateHz", 96000}, {"audioCode", 9}}, 2, 2, 1, 9, 0},
        {"32 kHz", {{"audioRateHz", 32000}, {"bitDepth", 16}}, 5, 2, 1, 0, 1},
        {"no AVI InfoFrame", {{"present", false}, {"bitDepth", 6}}, 1, 0, 1, 0, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const KytDeviceStateInfo state = readState({{"signal", test.signal}});
        EXPECT_EQ(state.bitDepth, test.bitDepth);
        EXPECT_EQ(state.colorSpace, test.colorSpace);
        EXPECT_EQ(state.dynamicRange, test.dynamicRange);
        EXPECT_EQ(state.audioCode, test.audioCode);
        EXPECT_EQ(state.audioSampleRate, test.audioRate);
    }
}

TEST_F(CardStateTest, ABlockThatCannotBeReadKeepsTheCallersFields)
{
    // Only the HDR block is refused, so its field keeps the marker while the bit depth is decoded
    // as usual.
    KytDeviceStateInfo state = readState({{"unsupported", {"CARD_PROP_HDR_STATE"}}});
    EXPECT_EQ(state.dynamicRange, 7u);
    EXPECT_EQ(state.bitDepth, 2u);

    // The signal read fails; the rest is still read.
    failCall("ks.property.get", 1);
    state = marked();
    // The call still returns 0 and logs no warning, so a caller can notice a skipped block only by
    // the fields that did not change.
    ASSERT_EQ(m_controller->getDeviceState(state), 0);
    EXPECT_EQ(state.signalValid, 7u);
    EXPECT_EQ(state.width, 7u);
    EXPECT_EQ(state.frameRate, 7u);
    EXPECT_EQ(state.bitDepth, 2u);
    EXPECT_EQ(state.audioSampleRate, 3u);
    EXPECT_EQ(state.statusCode, 0u);
    EXPECT_TRUE(warnings().empty());
}

TEST_F(CardStateTest, TheModelsFlagsChooseTheBlocks)
{
    plug("VX16D");
    ASSERT_EQ(m_controller->openDevice(device(pathOf("VX16D").c_str())), 0);
    m_bench->callLog().clear();
    // The flags have to be cleared before the second controller is built from this model.
    m_model.bitDepthFlag = 0;
    m_model.colourSpaceFlag = 0;
    m_model.audioRateFlag = 0;
    KYTSDK::VX18or16DDeviceController reduced(m_model);
    ASSERT_EQ(reduced.openDevice(device(pathOf("VX16D").c_str())), 0);
    // Drops the reads made by the open, so that the count at the end covers getDeviceState alone.
    m_bench->callLog().clear();
    KytDeviceStateInfo state = marked();

    ASSERT_EQ(reduced.getDeviceState(state), 0);

    EXPECT_EQ(state.bitDepth, 7u);
    EXPECT_EQ(state.colorSpace, 7u);
    EXPECT_EQ(state.audioSampleRate, 7u);
    EXPECT_EQ(state.dynamicRange, 1u);
    // Two reads remain of the five in RequestsHaveTheDriversLayouts, since a block that is
    // switched off is not requested at all.
    EXPECT_EQ(gets().size(), 2u);
}

TEST_F(CardStateTest, VersionTexts)
{
    const std::string longText(300, 'v');
    struct Case {
        const char* name;
        nlohmann::json versions;
        std::string driver;
        std::string ap;
    };
    // A text ends at its stated length or at the first zero byte, whichever comes first: length 3
    // cuts "1.0.12" to "1.0", and "1.2\0junk" gives "1.2". The explicit 8 keeps that zero and the
    // tail inside the std::string. A stated length of 65535 is capped, so 260 of the 300
    // characters come back.
    const Case cases[] = {
        {"plain", {{"driver", "1.0.12"}, {"ap", "2.3"}}, "1.0.12", "2.3"},
        {"length 0", {{"driver", "1.0.12"}, {"driverLength", 0}, {"ap", "2.3"}}, "", "2.3"},
        {"shorter length", {{"driver", "1.0.12"}, {"driverLength", 3}, {"ap", "2.3"}}, "1.0", "2.3"},
        {"embedded zero", {{"driver", std::string("1.2\0junk", 8)}, {"ap", "2.3"}}, "1.2", "2.3"},
        {"too long", {{"driver", "1.0"}, {"ap", longText}, {"apLength", 65535}}, "1.0", std::string(260, 'v')},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        m_bench->unplug(kSerial);
        open("VX18", {{"versions", test.versions}});
        KYTSDK::KytString driver;
        KYTSDK::KytString ap;
        ASSERT_EQ(m_controller->getDriverVersion(driver), 0);
        ASSERT_EQ(m_controller->getAPVersion(ap), 0);
        EXPECT_EQ(driver.getString(), test.driver);
        EXPECT_EQ(ap.getString(), test.ap);
        // Kept from the open: asking again does not reach the card.
        EXPECT_TRUE(m_bench->callLog().records().empty());
    }
}

TEST_F(CardStateTest, OpenReadsVersionThenLightingWithTheirLayouts)
{
    // Plugs and opens by hand because the reads made during the open are what is checked here.
    plug("VX18");
    ASSERT_EQ(m_controller->openDevice(device()), 0);
    const auto reads = gets();
    // Exactly two reads, versions before lighting. OpenFailures relies on this order when it fails
    // the first read to get the version error.
    ASSERT_EQ(reads.size(), 2u);
    EXPECT_EQ(reads[0].set, kSystemSet);
    EXPECT_EQ(reads[0].id, 1041u);
    EXPECT_EQ(reads[0].value, Buffer(552, 0));
    EXPECT_EQ(reads[0].instance, Buffer(528, 0));
    EXPECT_EQ(reads[1].set, kLightingSet);
    EXPECT_EQ(reads[1].id, 8u);
    EXPECT_EQ(reads[1].value, prefixed(32, {}));
}

TEST_F(CardStateTest, OpenFailures)
{
    struct Case {
        const char* name;
        nlohmann::json state;
        const char* failingCall;  // the first of its kind fails; null: none
        std::string path;
        KYTSDK::KytResult result;
        LogCapture::Record warning;
    };
    const std::string otherCard =
        "\\\\?\\pci#ven_e4b2&dev_b11e&subsys_b128e4b2&rev_00#0000:11:00.0#{6994ad05-93ef-11d0-a3cc-00a0c9223196}\\global";
    // The result tells which step failed: -11 for finding the card, -15 for the versions, -13 for
    // the lighting. A property the driver does not support ends the open just as a failed read
    // does.
    const Case cases[] = {
        {"no card at the path", {}, nullptr, otherCard, -11, warning("openDevice", "Failed to get video capture filter.")},
        {"driver without versions", {{"unsupported", {"CARD_PROP_VERSION"}}}, nullptr, kPath, -15,
         warning("getVersion", "Failed to get version.")},
        {"version read fails", {}, "ks.property.get", kPath, -15, warning("getVersion", "Failed to get version.")},
        {"lighting read fails", {{"unsupported", {"CARD_PROP_LED_COLOR_SPEED"}}}, nullptr, kPath, -13,
         warning("getLEDColorSpeed", "Failed to get led color and speed.")},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        m_bench->unplug(kSerial);
        plug("VX18", test.state);
        // Set after plugging and directly before the open, so the first call of that kind is the
        // one made by openDevice.
        if (test.failingCall != nullptr)
            failCall(test.failingCall, 1);
        EXPECT_EQ(m_controller->openDevice(device(test.path.c_str())), test.result);
        // Warnings pile up over the cases, so only the newest belongs to this one.
        EXPECT_EQ(warnings().back(), test.warning);
        // Removes the fault so that it cannot reach into the next case, which uses the same
        // controller.
        m_bench->faults().clear();
    }
}

// The capture-filter lookup compares paths with their letter case.
TEST_F(CardStateTest, PathInUpperCaseFindsNoCard)
{
    plug("VX18");
    std::string upper = kPath;
    // The lambda takes unsigned char because std::toupper is undefined for negative values other
    // than EOF.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    EXPECT_EQ(m_controller->openDevice(device(upper.c_str())), -11);
    // The same controller then opens the card by its exact path, so the letter case alone caused
    // the failure and a failed open can be retried.
    EXPECT_EQ(m_controller->openDevice(device(kPath)), 0);
}

// Uses no fixture, so no bench card stands behind the Linux card properties. The open must report
// -11, the same result as for a path without a card.
TEST(CardWithoutBench, OpenFailsAsADeviceThatCannotBeOpened)
{
    LogCapture log;
    KYTSDK::DeviceModelRecord model;
    model.cardExtrasFlag = 1;
    KYTSDK::VX18or16DDeviceController controller(model, KYTSDK::Platform::PlatformBackends::onLinux()->cardProperties());
    KYTSDK::Device::KytVideoSourceDevice device;
    device.path.setString(kVX18Path);

    EXPECT_EQ(controller.openDevice(device), -11);
    // Nothing is reachable afterwards either.
    bool hdcp = false;
    // A controller whose open failed can still be called and answers with an error code.
    EXPECT_EQ(controller.getHDCPMode(hdcp), -13);
}

TEST_F(CardStateTest, HdcpSwitch)
{
    open("VX16D", {{"hdcpMode", false}});
    // Starts opposite to the card's state, so the read has to overwrite it.
    bool enabled = true;
    ASSERT_EQ(m_controller->getHDCPMode(enabled), 0);
    EXPECT_FALSE(enabled);

    ASSERT_EQ(m_controller->setHDCPMode(true), 0);
    EXPECT_EQ(state()["hdcpMode"], true);
    ASSERT_EQ(m_controller->getHDCPMode(enabled), 0);
    EXPECT_TRUE(enabled);

    const auto writes = sets();
    // One write in the whole test so far, so neither of the two reads wrote anything.
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].set, kSystemSet);
    EXPECT_EQ(writes[0].id, 1044u);
    // The mode takes eight bytes with the switch in the first, and the same bytes go out as
    // instance data.
    EXPECT_EQ(writes[0].value, (Buffer{1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(writes[0].instance, (Buffer{1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(gets()[0].value, Buffer(8, 0));

    // The count starts when the fault is set, so 1 means the next read even though two have
    // already succeeded.
    failCall("ks.property.get", 1);
    enabled = false;
    EXPECT_EQ(m_controller->getHDCPMode(enabled), -13);
    EXPECT_FALSE(enabled);
    // Setting the mode asks for support first, so a failed query is enough to make it return -13.
    failCall("ks.property.support", 1);
    EXPECT_EQ(m_controller->setHDCPMode(false), -13);
    EXPECT_EQ(warnings(), (std::vector{warning("getHDCPMode", "Failed to get hdcp mode."),
                                       warning("setHDCPMode", "Failed to set hdcp mode.")}));
}

TEST_F(CardStateTest, HdrToSdrAndMetadata)
{
    // Type, version 1, length 26, checksum, EOTF, descriptor id, then from payload 7 on the primaries
    // red (0.708, 0.292), green (0.170, 0.797), blue (0.131, 0.046), white (0.3127, 0.3290),
    // 1000 cd/m2, 0.005 cd/m2, MaxCLL 800, MaxFALL 400.
    const std::string frame =
        "87011a00020000" "4c8a" "0e39" "4c21" "4e9b" "5a19" "f908" "3d3d" "8140" "e803" "3200" "2003" "9001";
    open("VX18", {{"infoFrames", {{"hdr", frame}}}});
    KYTSDK::Graph::HDR::KytHDRMetadata metadata;
    ASSERT_EQ(m_controller->getHDRMetadata(metadata), 0);
    // Values are stored low byte first in units of 0.00002: bytes 4c 8a are 0x8A4C, or 35404,
    // which is 0.708.
    EXPECT_EQ(metadata.redPrimaryX, 0x8A4Cu);
    EXPECT_EQ(metadata.redPrimaryY, 0x390Eu);
    EXPECT_EQ(metadata.greenPrimaryX, 0x214Cu);
    EXPECT_EQ(metadata.bluePrimaryY, 0x08F9u);
    EXPECT_EQ(metadata.whitePointX, 0x3D3Du);
    // The frame gives the maximum in whole cd/m2 and the minimum in steps of 0.0001. The
    // controller brings the maximum to the same step, so 1000 becomes 10000000, while the minimum
    // stays at 50, which is 0.005 cd/m2.
    EXPECT_EQ(metadata.maxMasteringLuminance, 10000000u);
    EXPECT_EQ(metadata.minMasteringLuminance, 50u);
    EXPECT_EQ(metadata.maxContentLightLevel, 800u);
    EXPECT_EQ(metadata.maxFrameLightLevel, 400u);
    // The same InfoFrame request as for AVI, but with type 0x87 to select the HDR frame.
    EXPECT_EQ(gets()[0].value, prefixed(56, {0x87}));

    bool enabled = true;
    ASSERT_EQ(m_controller->getHDRToSDR(enabled), 0);
    EXPECT_FALSE(enabled);
    ASSERT_EQ(m_controller->setHDRToSDR(true), 0);
    EXPECT_EQ(state()["hdrToSdr"], true);
    EXPECT_EQ(sets().back().value, prefixed(32, {1}));

    // Fails the read, the write and the support query in turn, each under a different method. All
    // three return -1, unlike the HDCP calls, which return -13.
    failCall("ks.property.get", 1);
    EXPECT_EQ(m_controller->getHDRMetadata(metadata), -1);
    failCall("ks.property.set", 1);
    EXPECT_EQ(m_controller->setHDRToSDR(false), -1);
    failCall("ks.property.support", 1);
    EXPECT_EQ(m_controller->getHDRToSDR(enabled), -1);
    EXPECT_EQ(warnings(), (std::vector{warning("getHDRMetadata", "Failed to get hdr metadata."),
                                       warning("setHDRToSDR", "Failed to set hdr to sdr."),
                                       warning("getHDRToSDR", "Failed to get hdr to sdr.")}));
}
