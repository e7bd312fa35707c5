/*
 * Checks the HDCP, HDR, colour range, Dolby and HDMI version calls of a controller, along with a
 * few other chip setters, against simulated boxes. Some tests pin which channel serves a model;
 * others place raw bytes in a settings block or in the chip state and check the decoded value.
 * Setter tests go the other way and look the value up in the box state. Output arguments often
 * start at a value the call must change, or must keep when it fails, so a result code alone is not
 * enough to pass.
 */
#include "VideoPathBench.h"

namespace {

using namespace KYTSDK::Device::Controller;
using KYTSDK::KytList;
using KYTSDK::Graph::HDR::KytHDRMetadata;

constexpr int kSettingsSelector = 11;
constexpr int kColorRangeSelector = 16;
// Selector numbers have a meaning per model: 19 carries HDR metadata on the VX48 used here, but
// the EDID block on a VX29.
constexpr int kHDRMetadataSelector = 19;
constexpr int kCameraFeatureSelector = 21;

// Flattens the record for a single comparison. The order is green, blue, red, whereas the raw
// bytes start with red, so expected lists have to be written in this order.
std::vector<std::uint32_t> fieldsOf(const KytHDRMetadata& metadata)
{
    return {metadata.greenPrimaryX,         metadata.greenPrimaryY,         metadata.bluePrimaryX,
            metadata.bluePrimaryY,          metadata.redPrimaryX,           metadata.redPrimaryY,
            metadata.whitePointX,           metadata.whitePointY,           metadata.maxMasteringLuminance,
            metadata.minMasteringLuminance, metadata.maxContentLightLevel, metadata.maxFrameLightLevel};
}

// Red, green, blue (BT.2020), D65, 1000 cd/m2, 0.005 cd/m2, MaxCLL 1200, MaxFALL 400.
constexpr std::uint16_t kMetadataValues[12] = {35400, 14600, 8500, 39850, 6550, 2300, 15635, 16450, 1000, 50, 1200, 400};

// The twelve values as little-endian words from offset on.
std::vector<std::uint8_t> metadataBytes(std::size_t size, std::size_t offset)
{
    // Needs size >= offset + 24, as nothing checks the range. A size of 32 with offset 6 fills
    // bytes 6 to 29 and leaves the rest zero.
    std::vector<std::uint8_t> bytes(size, 0);
    for (std::size_t field = 0; field < 12; ++field) {
        // Low byte first: 35400 is 0x8A48 and is stored as 0x48, 0x8A.
        bytes[offset + 2 * field] = static_cast<std::uint8_t>(kMetadataValues[field] & 0xFF);
        bytes[offset + 2 * field + 1] = static_cast<std::uint8_t>(kMetadataValues[field] >> 8);
    }
    return bytes;
}

class HDMIGetterTest : public RoutingBench {};

TEST_F(HDMIGetterTest, HdcpModeAnswersThroughTheirModelsChannel)
{
    // The VX62 row seeds its settings block, since the mode is read from byte 9 of selector 11 and
    // a shorter block would be refused.
    expectRoutes(
        [](Controller& controller) {
            bool enabled = false;
            return controller.getHDCPMode(enabled);
        },
        {{"NQ24G2", 0, Channel::Chip},
         {"VX62", 0, Channel::ExtensionUnit, blocks({{kSettingsSelector, Bytes(28, 0)}})},
         {"VX16D", 0, Channel::Card},
         {"VX92", 0, Channel::Hid},
         {"KM89", -2, Channel::None}});
}

// Only a byte of exactly 1 is on; the boxes use other values for states of their own.
TEST_F(HDMIGetterTest, HdcpAndHdrToSdrAreOnOnlyForOne)
{
    Controller& controller = open("VX48", blocks({{kSettingsSelector, Bytes(28, 0)}}));
    for (const auto& [value, on] : std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {2, false}, {255, false}}) {
        SCOPED_TRACE(value);
        Bytes settings(28, 0);
        // HDCP sits in byte 9 and HDR to SDR in byte 17 of the same block, so one update drives
        // both getters.
        settings[9] = static_cast<std::uint8_t>(value);
        settings[17] = static_cast<std::uint8_t>(value);
        setBlock(kSettingsSelector, settings);
        // Both flags start as the opposite of the expected value, so a getter that returns 0
        // without writing its output fails.
        bool hdcp = !on;
        bool hdrToSdr = !on;
        ASSERT_EQ(controller.getHDCPMode(hdcp), 0);
        ASSERT_EQ(controller.getHDRToSDR(hdrToSdr), 0);
        EXPECT_EQ(hdcp, on);
        EXPECT_EQ(hdrToSdr, on);
    }
}

// Codes 0 and 1 pass through and anything higher is capped: 3 and 255 both read as 2. Starting
// from -1 shows that the getter really wrote the range.
TEST_F(HDMIGetterTest, ColourRangeMapsEveryCodeAboveOneToTwo)
{
    Controller& controller = open("VX62");
    for (const auto& [value, range] : std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 2}, {3, 2}, {255, 2}}) {
        SCOPED_TRACE(value);
        setBlock(kColorRangeSelector, {static_cast<std::uint8_t>(value), 0, 0, 0});
        KytColorRange read = static_cast<KytColorRange>(-1);
        ASSERT_EQ(controller.getColorRange(read), 0);
        EXPECT_EQ(read, range);
    }
}

TEST_F(HDMIGetterTest, HdrModeIsBitFiveAlone)
{
    Controller& controller = open("KM89", blocks({{kCameraFeatureSelector, Bytes(4, 0)}}));
    // 0x20 is bit 5 alone, 0xFF has it among others, and 0xDF is 0xFF without it. The last case
    // fails for a getter that merely tests for a non-zero byte.
    for (const auto& [value, on] : std::vector<std::pair<int, bool>>{{0x20, true}, {0xFF, true}, {0xDF, false}}) {
        SCOPED_TRACE(value);
        setBlock(kCameraFeatureSelector, {static_cast<std::uint8_t>(value), 0, 0, 0});
        bool enabled = !on;
        ASSERT_EQ(controller.getHDRMode(enabled), 0);
        EXPECT_EQ(enabled, on);
    }
}

// One record, one meaning: the chip's values from byte 5 and the extension unit's InfoFrame
// (type byte first, values from byte 6) decode to the same record.
TEST_F(HDMIGetterTest, HdrMetadataMeansTheSameOnTheChipAndTheExtensionUnit)
{
    // In fieldsOf() order, so it starts with green, the third raw value. The maximum luminance is
    // scaled to the unit of the minimum, 0.0001 cd/m2: 1000 * 10000 = 10000000, while the raw 50
    // already means 0.005 cd/m2.
    const std::vector<std::uint32_t> expected = {8500, 39850, 6550, 2300, 35400, 14600, 15635, 16450, 10000000, 50, 1200, 400};
    KytHDRMetadata fromChip;
    ASSERT_EQ(open("VX48G2", {{"hdrMetadata", metadataBytes(32, 5)}}).getHDRMetadata(fromChip), 0);
    EXPECT_EQ(fieldsOf(fromChip), expected);

    Bytes infoFrame = metadataBytes(32, 6);
    infoFrame[0] = 0x87;
    KytHDRMetadata fromExtensionUnit;
    // The first read, before any InfoFrame is placed, yields twelve zeros. The values found after
    // setBlock must therefore come from the new block.
    ASSERT_EQ(open("VX48").getHDRMetadata(fromExtensionUnit), 0);
    EXPECT_EQ(fieldsOf(fromExtensionUnit), std::vector<std::uint32_t>(12, 0));
    setBlock(kHDRMetadataSelector, infoFrame);
    ASSERT_EQ(m_controller->getHDRMetadata(fromExtensionUnit), 0);
    EXPECT_EQ(fieldsOf(fromExtensionUnit), expected);
}

TEST_F(HDMIGetterTest, HdrMetadataWithoutInfoFrameLeavesTheRecordAndShortBlocksFail)
{
    KytHDRMetadata metadata;
    metadata.redPrimaryX = 7;
    // The values are present but byte 0 is not 0x87, so they must be ignored. The call still
    // succeeds, and the marker 7 shows that the record was not touched.
    Bytes noInfoFrame = metadataBytes(32, 6);
    ASSERT_EQ(open("VX48", blocks({{kHDRMetadataSelector, noInfoFrame}})).getHDRMetadata(metadata), 0);
    EXPECT_EQ(metadata.redPrimaryX, 7u);

    // Values from byte 6 need 6 + 24 = 30 bytes, so 29 is one short. The helper is given offset 5
    // because 5 + 24 = 29 is the furthest its values fit.
    Bytes shortFrame = metadataBytes(29, 5);
    shortFrame[0] = 0x87;
    EXPECT_EQ(open("VX48", blocks({{kHDRMetadataSelector, shortFrame}})).getHDRMetadata(metadata), -13);
    EXPECT_EQ(metadata.redPrimaryX, 7u);
}

TEST_F(HDMIGetterTest, HdrMetadataOfAChipModelWithoutTheFeatureTouchesNoDevice)
{
    KytHDRMetadata metadata;
    // This model does use the chip for HDCP, so -2 stems from the missing feature and must be
    // returned before any chip call.
    EXPECT_EQ(open("NQ24G2").getHDRMetadata(metadata), -2);
    EXPECT_TRUE(callKinds().empty());
}

TEST_F(HDMIGetterTest, ShortSettingsBlockIsRefused)
{
    bool enabled = true;
    // Nine bytes end at index 8, just before the HDCP byte 9. The caller's flag has to keep its
    // value.
    EXPECT_EQ(open("VX62", blocks({{kSettingsSelector, Bytes(9, 1)}})).getHDCPMode(enabled), -13);
    EXPECT_TRUE(enabled);
}

// A failed chip call comes back unchanged, after the operation's own text where it has one.
TEST_F(HDMIGetterTest, ChipFailuresCarryTheOperationsText)
{
    struct Case {
        const char* function;
        const char* text;
        std::function<KYTSDK::KytResult(Controller&)> operation;
    };
    bool enabled = false;
    KytHDRMetadata metadata;
    const std::vector<Case> cases = {
        {"getHDCPMode", "Failed to get HDCP mode", [&](Controller& c) { return c.getHDCPMode(enabled); }},
        {"getHDRToSDR", "Failed to get HDR to SDR state.", [&](Controller& c) { return c.getHDRToSDR(enabled); }},
        {"getHDRMetadata", "Failed to get HDR metadata.", [&](Controller& c) { return c.getHDRMetadata(metadata); }},
        {"get4K144", "Failed to get 4K144.", [&](Controller& c) { return c.get4K144(enabled); }},
        {"getDolbyOutput", "Failed to get dolby output.", [&](Controller& c) { return c.getDolbyOutput(enabled); }},
        {"getDolbyDevice", "Failed to get dolby device.", [&](Controller& c) { return c.getDolbyDevice(enabled); }},
        {"setDolbyOutput", "Failed to set dolby output.", [&](Controller& c) { return c.setDolbyOutput(true); }},
        {"setDolbyDevice", "Failed to set dolby device.", [&](Controller& c) { return c.setDolbyDevice(true); }},
        {"setHDCPMode", "Failed to set HDCP mode.", [&](Controller& c) { return c.setHDCPMode(true); }},
        {"setHDRToSDR", "Failed to set HDR to SDR state.", [&](Controller& c) { return c.setHDRToSDR(true); }},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.function);
        Controller& controller = open("VX48G2");
        // Set after open, so that the fault meets the operation and not the opening. It covers any
        // call to this box, which spares each case from naming the chip call it uses.
        m_bench.m_bench->faults().failAlways(m_box->serial(), Sim::FaultPlan::kAny, Sim::Fault{});
        EXPECT_NE(entry.operation(controller), 0);
        EXPECT_TRUE(logged(warning(entry.function, entry.text)));
        // Cleared so that the next round can open its box normally.
        m_bench.m_bench->faults().clear();
    }
}

TEST_F(HDMIGetterTest, HdmiVersionHasAVX92RouteButTheSupportedListHasNot)
{
    expectRoutes(
        [](Controller& controller) {
            KytHDMIVersion version = static_cast<KytHDMIVersion>(-1);
            return controller.getHDMIVersion(version);
        },
        {{"NQ24G2", 0, Channel::Chip}, {"VX92", 0, Channel::Hid}, {"VX62", -2, Channel::None}});
    // The list needs no device traffic: NQ24G2 succeeds with no channel used. VX92 is refused with
    // -12 even though its version can be read over HID.
    expectRoutes(
        [](Controller& controller) {
            KytList<KytHDMIVersion> versions;
            return controller.getSupportedHDMIVersion(versions);
        },
        {{"NQ24G2", 0, Channel::None}, {"VX92", -12, Channel::None}, {"VX62", -2, Channel::None}});
    EXPECT_TRUE(logged(warning("getSupportedHDMIVersion", "Device is not opened.")));
}

TEST_F(HDMIGetterTest, SupportedHdmiVersionsAppendToTheCallersList)
{
    KytList<KytHDMIVersion> versions;
    // A marker the SDK must leave in first place; the supported versions follow it instead of
    // replacing it.
    versions.pushBack(static_cast<KytHDMIVersion>(9));
    ASSERT_EQ(open("NQ24G2").getSupportedHDMIVersion(versions), 0);
    ASSERT_GT(versions.size(), 1u);
    EXPECT_EQ(versions.at(0), static_cast<KytHDMIVersion>(9));
}

class VideoPathSetterTest : public RoutingBench {};

// The chip setters reach the chip with the caller's value; models without the feature get -2
// and the box sees nothing.
TEST_F(VideoPathSetterTest, ChipSettersCarryTheirValueToTheChip)
{
    struct Case {
        const char* model;
        const char* key;
        json value;
        std::function<KYTSDK::KytResult(Controller&)> operation;
    };
    // Keys name entries in the simulated box state. The expected value has the form the box keeps:
    // a number for vrrFollow, a boolean for dolbyDevice.
    const std::vector<Case> cases = {
        {"VX48G2", "vrrFollow", 1, [](Controller& c) { return c.setVRRFollowMode(true); }},
        {"VX48G2", "dolbyDevice", true, [](Controller& c) { return c.setDolbyDevice(true); }},
        {"VX48G2", "forceSpeed", 2,
         [](Controller& c) { return c.setForceSpeed(static_cast<KytUSBForceSpeed>(2)); }},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.key);
        EXPECT_EQ(entry.operation(open(entry.model)), 0);
        EXPECT_EQ(channelOf(callKinds()), Channel::Chip);
        // Must be checked before the next open, after which m_box stands for the VX62 and no
        // longer for the chip model.
        EXPECT_EQ(m_box->state()[entry.key], entry.value);
        EXPECT_EQ(entry.operation(open("VX62")), -2);
        EXPECT_TRUE(callKinds().empty());
    }
}

TEST_F(VideoPathSetterTest, SuffixNameAndDolbyOutputHaveOnlyTheChipRoute)
{
    KYTSDK::KytU16String name;
    name.setString(u"ab");
    // Having a chip is not enough: VX48G2 takes the Dolby output over its chip but refuses the
    // suffix name with -2.
    expectRoutes([&](Controller& controller) { return controller.setSuffixName(name); },
                 {{"VX85", 0, Channel::Chip}, {"VX48G2", -2, Channel::None}, {"VX62", -2, Channel::None}});
    expectRoutes([](Controller& controller) { return controller.setDolbyOutput(true); },
                 {{"VX48G2", 0, Channel::Chip}, {"VX62", -2, Channel::None}});
}

TEST_F(VideoPathSetterTest, HdmiVersionGoesToTheVX92OrTheChip)
{
    // The VX92 row starts with code 0, so the 1 found afterwards can only have been written by the
    // setter.
    expectRoutes(
        [](Controller& controller) { return controller.setHDMIVersion(KYT_HDMI_VERSION_1_4); },
        {{"VX92", 0, Channel::Hid, {{"hdmiVersionCode", 0}}}, {"NQ24G2", 0, Channel::Chip}, {"VX62", -2, Channel::None}});
    // The VX92 codes HDMI 1.4 as 1.
    EXPECT_EQ(m_bench.m_bench->device("S1")->state()["hdmiVersionCode"], 1);
}

}  // namespace
