/*
 * Runs a Realtek capture box controller against a simulated bench and checks signal state, HDMI
 * version, Dolby switch, HDR metadata and VRR mode. A test seeds the device's state under a
 * serial, opens a controller with openBox, calls an operation, then compares the result, the state
 * left on the device and the recorded chip calls or log. The version and Dolby tests share one
 * rule: the device stores the index of a default table, and that index stands for a version
 * together with a Dolby state.
 */
#include "RealtekBench.h"

#include "../LogCapture.h"

namespace {

using KYTSDK::Device::Controller::KytDeviceStateInfo;
using KYTSDK::Device::Controller::KytHDMIVersion;

class RTKVideoTest : public RealtekBench {
protected:
    // A stable input with this raw timing block.
    void showInput(const std::string& serial, std::vector<int> block)
    {
        // Pads with zeros to 40 entries, so a test spells out just the leading bytes it needs; a
        // longer block would be cut.
        block.resize(40, 0);
        setState(serial, "videoStable", 1);
        setState(serial, "rawTiming", block);
    }
};

// A missing signal is not an error: the call returns 0 and reports it through signalValid.
// progressive is still 1, so it can't serve as a sign of a signal.
TEST_F(RTKVideoTest, NoInputReportsAnEmptyProgressiveSignal)
{
    auto controller = openBox("VX48G2", "G1");
    KytDeviceStateInfo info;
    ASSERT_EQ(controller->getDeviceState(info), 0);
    EXPECT_EQ(info.signalValid, 0);
    EXPECT_EQ(info.width, 0u);
    EXPECT_EQ(info.height, 0u);
    EXPECT_EQ(info.progressive, 1);
    EXPECT_EQ(info.frameRate, 0u);
    EXPECT_EQ(info.colorSpace, 1u);
    EXPECT_EQ(info.bitDepth, 2u);
    EXPECT_EQ(info.dynamicRange, 1u);
    EXPECT_EQ(info.signalCodeA, 1u);
    EXPECT_EQ(info.signalCodeB, 1u);
    EXPECT_EQ(info.statusCode, 0u);
    // Two jack reads, six idle gaps, the stable read and two audio reads: at least 1.1 s.
    EXPECT_GE(m_clock.now() - m_start, std::chrono::milliseconds(1100));
}

// Each chip read of a state read and the milliseconds since the first: the two jack reads 100 ms
// apart, the jack read's own pace and exactly six idle paces before the stable read, then one pace
// before each of the timing and the two audio reads.
TEST_F(RTKVideoTest, SixIdlePacesLieBetweenTheJackReadsAndTheSignalReads)
{
    auto controller = openBox("VX48G2", "G1");
    // Two-byte fields lie low byte first: bytes 6 and 7 give 0x0438 = 1080 lines, bytes 8 and 9
    // give 0x0780 = 1920 pixels, bytes 14 and 15 give 0x1770 = 6000, the rate in hundredths.
    showInput("G1", {0, 0, 0, 0, 0, 0, 0x38, 0x04, 0x80, 0x07, 0, 0, 0, 0, 0x70, 0x17});
    // Drops the calls made while opening, so the timeline starts with the state read.
    m_bench->callLog().clear();
    KytDeviceStateInfo info;
    ASSERT_EQ(controller->getDeviceState(info), 0);
    // The chip library's reads, after the port's selection.
    std::vector<Sim::CallRecord> reads;
    for (const Sim::CallRecord& record : calls()) {
        if (record.callKind.starts_with("chip.AT_"))
            reads.push_back(record);
    }
    // front() below needs at least one record, so an empty list has to end the test here.
    ASSERT_FALSE(reads.empty());
    std::vector<std::pair<std::string, std::int64_t>> timeline;
    for (const Sim::CallRecord& record : reads)
        timeline.emplace_back(record.callKind, millisecondsOf(record, reads.front().time));
    // The second jack read at 100 is followed by its own pace and six idle ones, 100 + 7 x 100 =
    // 800. A pace lost or added moves the entries after it.
    EXPECT_EQ(timeline, (std::vector<std::pair<std::string, std::int64_t>>{
                            {"chip.AT_GPIO_Get_Param", 0},
                            {"chip.AT_GPIO_Get_Param", 100},
                            {"chip.AT_HdmiRX_Get_VideoStable", 800},
                            {"chip.AT_HdmiRX_GetRawTimingInfo", 900},
                            {"chip.AT_Audio_Get_HdmiRX_AudioSamplingRate", 1000},
                            {"chip.AT_Audio_Get_HdmiRX_AudioFormat", 1100},
                        }));
}

// The field height is doubled to a frame height, 540 to 1080. The raw rate is matched to a known
// one: 6001 becomes 6000 and 2350 becomes 2398, while the other three come back unchanged.
TEST_F(RTKVideoTest, InterlacedInputReportsFramesAndItsRate)
{
    auto controller = openBox("VX48G2", "G1");
    struct Case {
        int hundredths;
        std::uint32_t frameRate;
    };
    // The rate goes into bytes 14 and 15: 5994 is 0x176A, sent as 0x6A, 0x17. Byte 0 set to 1
    // marks interlaced, and 0x10 in byte 18 marks HDR.
    for (const Case& rate : {Case{5994, 5994}, Case{6001, 6000}, Case{2997, 2997}, Case{2350, 2398}, Case{14400, 14400}}) {
        SCOPED_TRACE(rate.hundredths);
        // 1920 x 540 per field, interlaced, HDR.
        showInput("G1", {1, 0, 0, 0, 0, 0, 0x1C, 0x02, 0x80, 0x07, 0, 0, 0, 0, rate.hundredths & 0xFF,
                         rate.hundredths >> 8, 0, 0, 0x10});
        KytDeviceStateInfo info;
        ASSERT_EQ(controller->getDeviceState(info), 0);
        EXPECT_EQ(info.signalValid, 1);
        EXPECT_EQ(info.width, 1920u);
        EXPECT_EQ(info.height, 1080u);
        EXPECT_EQ(info.progressive, 0);
        EXPECT_EQ(info.frameRate, rate.frameRate);
        EXPECT_EQ(info.dynamicRange, 2u);
    }
}

// 0x20 in byte 18 is the 32 of the warning. The state read still succeeds. The capture starts
// before the box is opened, so opening must log no warning either.
TEST_F(RTKVideoTest, UnknownDynamicRangeIsLoggedAndReportedAsZero)
{
    LogCapture log;
    auto controller = openBox("VX48G2", "G1");
    showInput("G1", {0, 0, 0, 0, 0, 0, 0x38, 0x04, 0x80, 0x07, 0, 0, 0, 0, 0x70, 0x17, 0, 0, 0x20});
    KytDeviceStateInfo info;
    ASSERT_EQ(controller->getDeviceState(info), 0);
    EXPECT_EQ(info.dynamicRange, 0u);
    EXPECT_EQ(log.records("WARNING"), (std::vector<LogCapture::Record>{{"WARNING", "RTKDeviceController",
                                                                         "getDeviceState",
                                                                         "Only support HDR 10. [Dynamic Range: 32]"}}));
}

struct VersionCase {
    const char* name;
    const char* model;
    bool dolbyDevice;
    KytHDMIVersion version;
    int index;  // -1: not offered
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// VersionCase. Without it a failure would print raw bytes.
void PrintTo(const VersionCase& entry, std::ostream* stream)
{
    *stream << entry.name;
}

class RTKHdmiVersionTest : public RealtekBench, public ::testing::WithParamInterface<VersionCase> {};

// With the HDMI 2.1 flag and Dolby on, the index is 3 minus the version, so version 1 gives 2.
// With Dolby off versions 1 to 3 give 6, 5 and 4, while version 0 gives 3 in both states. Without
// the 2.1 flag versions 0 and 1 give 1 and 0 with Dolby on, 3 and 2 with it off.
TEST_P(RTKHdmiVersionTest, VersionAndDolbyStateChooseTheDefaultTable)
{
    const VersionCase& entry = GetParam();
    auto controller = openBox(entry.model, "B1", {{"dolbyDevice", entry.dolbyDevice}, {"edidDefaultTable", 3}});
    const KytHDMIVersion version = entry.version;
    const KYTSDK::KytResult result = controller->setHDMIVersion(version);
    // A version the model doesn't offer must be refused without a write: the seeded index 3 stays
    // and no reboot is counted.
    if (entry.index < 0) {
        EXPECT_EQ(result, -10);
        EXPECT_EQ(state("B1")["edidDefaultTable"], 3);
        EXPECT_EQ(state("B1")["reboots"], 0);
        return;
    }
    ASSERT_EQ(result, 0);
    EXPECT_EQ(state("B1")["edidDefaultTable"], entry.index);
    // Some cases expect index 3, which the box starts with, so the reboot count is what shows that
    // the change was carried out.
    EXPECT_EQ(state("B1")["reboots"], 1);
    // -1 is no version, so a getter that returns 0 without writing fails the check.
    KytHDMIVersion readBack = static_cast<KytHDMIVersion>(-1);
    ASSERT_EQ(controller->getHDMIVersion(readBack), 0);
    EXPECT_EQ(readBack, entry.version);
}

// VX48G2 has the HDMI 2.1 and Dolby-device flags, VX83V2 the Dolby-device flag only, VX17
// neither: without the flag its Dolby state reads as the device answers, here off.
INSTANTIATE_TEST_SUITE_P(
    Table, RTKHdmiVersionTest,
    ::testing::Values(VersionCase{"Hdmi21DolbyOn14", "VX48G2", true, KytHDMIVersion(0), 3},
                      VersionCase{"Hdmi21DolbyOn20", "VX48G2", true, KytHDMIVersion(1), 2},
                      VersionCase{"Hdmi21DolbyOn120", "VX48G2", true, KytHDMIVersion(2), 1},
                      VersionCase{"Hdmi21DolbyOn144", "VX48G2", true, KytHDMIVersion(3), 0},
                      VersionCase{"Hdmi21DolbyOff14", "VX48G2", false, KytHDMIVersion(0), 3},
                      VersionCase{"Hdmi21DolbyOff20", "VX48G2", false, KytHDMIVersion(1), 6},
                      VersionCase{"Hdmi21DolbyOff120", "VX48G2", false, KytHDMIVersion(2), 5},
                      VersionCase{"Hdmi21DolbyOff144", "VX48G2", false, KytHDMIVersion(3), 4},
                      VersionCase{"DolbyOn14", "VX83V2", true, KytHDMIVersion(0), 1},
                      VersionCase{"DolbyOn20", "VX83V2", true, KytHDMIVersion(1), 0},
                      VersionCase{"DolbyOff14", "VX83V2", false, KytHDMIVersion(0), 3},
                      VersionCase{"DolbyOff20", "VX83V2", false, KytHDMIVersion(1), 2},
                      VersionCase{"No21", "VX83V2", false, KytHDMIVersion(3), -1},
                      VersionCase{"NoDolbyFlag20", "VX17", false, KytHDMIVersion(1), 2}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Index 9 stands for no version. The getter still returns 0, so a caller can notice this case by
// presetting a value, as the 2 here.
TEST_F(RTKVideoTest, AnIndexOutsideTheTableLeavesTheVersionAlone)
{
    auto controller = openBox("VX48G2", "G1", {{"edidDefaultTable", 9}});
    KytHDMIVersion version = KytHDMIVersion(2);
    EXPECT_EQ(controller->getHDMIVersion(version), 0);
    EXPECT_EQ(version, 2);
}

// The getter doesn't clear the list: the 1 put in first stays in front, the HDMI 2.1 box adds 3,
// 2, 1, 0 and the other adds 1, 0.
TEST_F(RTKVideoTest, SupportedVersionsAreAppended)
{
    auto hdmi21 = openBox("VX48G2", "G1");
    auto plain = openBox("VX83V2", "V1");
    KYTSDK::KytList<KytHDMIVersion> versions;
    versions.pushBack(KytHDMIVersion(1));
    ASSERT_EQ(hdmi21->getSupportedHDMIVersion(versions), 0);
    ASSERT_EQ(plain->getSupportedHDMIVersion(versions), 0);
    std::vector<int> listed;
    for (std::uint64_t i = 0; i < versions.size(); ++i)
        listed.push_back(versions.at(i));
    EXPECT_EQ(listed, (std::vector<int>{1, 3, 2, 1, 0, 1, 0}));
}

// The right table depends on the Dolby state, so that is read first. When the read fails, the
// index can't be chosen and the call gives up with -13.
TEST_F(RTKVideoTest, AFailedDolbyReadStopsTheVersionChangeBeforeAnyWrite)
{
    auto controller = openBox("VX48G2", "G1", {{"edidDefaultTable", 2}});
    m_bench->faults().failNext("G1", "chip.rtk_sendATCommand", 1, {});
    EXPECT_EQ(controller->setHDMIVersion(KytHDMIVersion(0)), -13);
    EXPECT_EQ(state("G1")["edidDefaultTable"], 2);
    EXPECT_EQ(state("G1")["reboots"], 0);
}

TEST_F(RTKVideoTest, AfterTheRebootTheDeviceIsSelectedAgainAndItsSideChannelIsGone)
{
    auto controller = openBox("VX48G2", "G1");
    ASSERT_EQ(controller->setHDMIVersion(KytHDMIVersion(1)), 0);
    // From here the log shows what the first operation after the reboot needs: the old port is
    // closed and the device selected and opened again before its command goes out.
    m_bench->callLog().clear();
    bool on = false;
    ASSERT_EQ(controller->getHDCPMode(on), 0);
    EXPECT_EQ(callKinds(), (std::vector<std::string>{"chip.closePort", "chip.setDevice", "chip.openPort",
                                                     "chip.AT_Hdmi_Get_HDCP_Mode"}));
    EXPECT_EQ(controller->getDynamicLighting(on), -45);
}

// With Dolby off index 6 stands for version 1; with Dolby on the same version has index 2, so flag
// and table must change together.
TEST_F(RTKVideoTest, DolbyDeviceSwitchKeepsTheVersionAndRestartsWithItsTable)
{
    auto controller = openBox("VX48G2", "G1", {{"edidDefaultTable", 6}, {"dolbyDevice", false}});
    ASSERT_EQ(controller->setDolbyDevice(true), 0);
    EXPECT_TRUE(state("G1")["dolbyDevice"].get<bool>());
    EXPECT_EQ(state("G1")["edidDefaultTable"], 2);
    bool on = false;
    ASSERT_EQ(controller->getDolbyDevice(on), 0);
    EXPECT_TRUE(on);
}

// The switch needs the current version to pick the new table, so a failed read or an index without
// a version has to end it early. Otherwise the Dolby state would no longer fit the table.
TEST_F(RTKVideoTest, DolbyDeviceSwitchWithoutAKnownVersionSendsNoCommand)
{
    struct Case {
        const char* serial;  // also what the case shows
        nlohmann::json state;
        const char* failing;
        KYTSDK::KytResult result;
    };
    for (const Case& entry : {Case{"VersionReadFails", {{"dolbyDevice", false}}, "chip.AT_EDID_Flash_Get_Default_table", -1},
                              Case{"IndexNamesNoVersion", {{"edidDefaultTable", 9}}, "", -16}}) {
        SCOPED_TRACE(entry.serial);
        auto controller = openBox("VX48G2", entry.serial, entry.state);
        m_bench->faults().failNext(entry.serial, entry.failing, 1, {});
        EXPECT_EQ(controller->setDolbyDevice(true), entry.result);
        const auto kinds = callKinds();
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "chip.rtk_sendATCommand"), 0);
        EXPECT_FALSE(state(entry.serial)["dolbyDevice"].get<bool>());
        // Closed before the log is cleared, so the next round doesn't see the calls of this one.
        controller->close();
        m_bench->callLog().clear();
    }
}

// The chip delivers the twelve values from byte 5 in the source's primary order; the record
// carries them decoded like every other channel's: green, blue, red, luminance in 0.0001 cd/m2.
TEST_F(RTKVideoTest, HdrMetadataIsDecodedLikeTheInfoFrame)
{
    // Red, green, blue (BT.2020), D65, 1000 cd/m2, 0.005 cd/m2, MaxCLL 1200, MaxFALL 400.
    const int values[12] = {35400, 14600, 8500, 39850, 6550, 2300, 15635, 16450, 1000, 50, 1200, 400};
    // The twelve fields take bytes 5 to 28, as the last one starts at 5 + 2 x 11 = 27.
    std::vector<int> block(32, 0);
    for (int field = 0; field < 12; ++field) {
        // Low byte first: 35400 is 0x8A48, so byte 5 gets 0x48 and byte 6 gets 0x8A.
        block[5 + 2 * field] = values[field] & 0xFF;
        block[6 + 2 * field] = values[field] >> 8;
    }
    auto controller = openBox("VX48G2", "G1", {{"hdrMetadata", block}});
    KYTSDK::Graph::HDR::KytHDRMetadata metadata;
    ASSERT_EQ(controller->getHDRMetadata(metadata), 0);
    const std::vector<std::uint32_t> fields = {
        metadata.greenPrimaryX,         metadata.greenPrimaryY,         metadata.bluePrimaryX,
        metadata.bluePrimaryY,          metadata.redPrimaryX,           metadata.redPrimaryY,
        metadata.whitePointX,           metadata.whitePointY,           metadata.maxMasteringLuminance,
        metadata.minMasteringLuminance, metadata.maxContentLightLevel, metadata.maxFrameLightLevel};
    // The maximum luminance arrives in whole cd/m2 and is scaled, 1000 x 10000 = 10000000. The
    // minimum arrives in the target unit and stays 50.
    EXPECT_EQ(fields, (std::vector<std::uint32_t>{8500, 39850, 6550, 2300, 35400, 14600, 15635, 16450, 10000000, 50,
                                                  1200, 400}));
}

// The device has the mode on in each case, so the answer tells whether it was asked. With a cable
// but no stable input the call still returns 0 and on stays false, just as for a mode that is off.
TEST_F(RTKVideoTest, VrrModeIsReadOnlyWithoutACableOrWithAStableInput)
{
    struct Case {
        int cable;
        int stable;
        bool read;
    };
    for (const Case& entry : {Case{0, 0, true}, Case{1, 1, true}, Case{1, 0, false}}) {
        SCOPED_TRACE(std::to_string(entry.cable) + "/" + std::to_string(entry.stable));
        // Each case gets its own serial, G00, G11 or G10, so no state carries over between rounds.
        auto controller = openBox("VX48G2", "G" + std::to_string(entry.cable) + std::to_string(entry.stable),
                                  {{"cableConnected", entry.cable}, {"videoStable", entry.stable}, {"vrrFollow", 1}});
        bool on = false;
        ASSERT_EQ(controller->getVRRFollowMode(on), 0);
        EXPECT_EQ(on, entry.read);
        controller->close();
    }
}

}  // namespace
