/*
 * Checks the VX92 controller's HID commands and how it edits the box's EDID through them. Commands
 * travel as 65-byte feature reports, and a read waits 250 ms for its reply. Reading timings
 * collects the 256-byte EDID in chunks and decodes four descriptor positions. Writing asks for the
 * HDMI version, reads the image, replaces the descriptors, renews the checksums and sends the
 * result in acknowledged chunks to that version's bank. Waits are measured on the bench's clock
 * and compared exactly.
 */
#include "channels/vx92/VX92DeviceController.h"
#include "channels/vx92/VX92EdidImage.h"
#include "core/PresetTimings.h"

#include "HidBenchFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>

namespace {

using namespace std::chrono_literals;
using namespace KYTSDK::Device::Controller;
using ChannelTest::Bytes;
using KYTSDK::KytList;
using KYTSDK::KytResult;
using KYTSDK::VX92DeviceController;
using KYTSDK::VX92EdidImage;
using Sim::HidInterface;

constexpr char kBoxA[] = "Box-A";
// The part box_a stands for the serial Box-A, in lower case and with an underscore; the open is
// bound to that box.
constexpr char kPathA[] = "\\\\?\\usb#vid_d7e3&pid_b11a&mi_00#box_a#{6994ad05-93ef-11d0-a3cc-00a0c9223196}\\global";

// Packs an EDID detailed timing. The pixel clock counts in units of 10 kHz, low byte first. Sizes
// are 12-bit values: the low bytes stand alone, and the top four bits share a byte with those of
// the matching blanking. For width 2560 and blanking 160, byte 2 is 00, byte 3 is A0 and byte 4 is
// A0. Values from 4096 up do not fit, and the bytes after 7 stay zero.
Bytes descriptor(std::uint32_t pixelClock, std::uint32_t width, std::uint32_t horizontalBlanking, std::uint32_t height,
                 std::uint32_t verticalBlanking)
{
    Bytes bytes(18, 0);
    bytes[0] = pixelClock & 0xFF;
    bytes[1] = pixelClock >> 8 & 0xFF;
    bytes[2] = width & 0xFF;
    bytes[3] = horizontalBlanking & 0xFF;
    bytes[4] = static_cast<std::uint8_t>((width >> 8) << 4 | (horizontalBlanking >> 8));
    bytes[5] = height & 0xFF;
    bytes[6] = verticalBlanking & 0xFF;
    bytes[7] = static_cast<std::uint8_t>((height >> 8) << 4 | (verticalBlanking >> 8));
    return bytes;
}

// Header, extension offset byte 130, and the given descriptors at 54, 72, d and d + 18.
Bytes image(std::uint8_t extensionOffset, const std::vector<Bytes>& descriptors)
{
    // Two blocks of 128 bytes. The checksum bytes 127 and 255 stay zero, so nothing makes the
    // block sums come out right, and the controller is expected to take such an image all the
    // same.
    Bytes bytes(256, 0);
    const Bytes header{0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
    std::copy(header.begin(), header.end(), bytes.begin());
    bytes[128] = 0x02;
    bytes[129] = 0x03;
    bytes[130] = extensionOffset;
    // With extension offset 4, d is 132 and the positions are 54, 72, 132 and 150. The copy below
    // is unchecked: at most four descriptors may be given, and each must end within the 256 bytes.
    const std::size_t d = 128U + extensionOffset;
    const std::size_t offsets[] = {54, 72, d, d + 18};
    for (std::size_t index = 0; index < descriptors.size(); ++index)
        std::copy(descriptors[index].begin(), descriptors[index].end(), bytes.begin() + static_cast<long>(offsets[index]));
    return bytes;
}

// The names carry the real rate: 24150 times 10 kHz, divided by (2560 + 160) times (1440 + 41), is
// 59.951 Hz. For 1080p, 148.35 MHz over 2200 times 1125 is 59.94 Hz.
const Bytes k1440p59951 = descriptor(24150, 2560, 160, 1440, 41);
const Bytes k1080p5994 = descriptor(14835, 1920, 280, 1080, 45);
const Bytes k800p5991 = descriptor(7100, 1280, 160, 800, 23);
// A pixel clock of zero marks a descriptor that is no timing. Type FC holds the monitor name,
// ended by 0A and padded with blanks to 18 bytes.
const Bytes kNameDescriptor{0x00, 0x00, 0x00, 0xFC, 0x00, 'V', 'X', '9', '2', 0x0A, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20};

KytEDIDDetailedTiming timing(std::int32_t width, std::int32_t height, std::uint32_t rate)
{
    return KytEDIDDetailedTiming({width, height}, {rate, 1});
}

KytList<KytEDIDDetailedTiming> listOf(const std::vector<KytEDIDDetailedTiming>& timings)
{
    KytList<KytEDIDDetailedTiming> list;
    for (const auto& entry : timings)
        list.pushBack(entry);
    return list;
}

// A plain vector lets EXPECT_EQ compare length, order and values at once.
std::vector<KytEDIDDetailedTiming> entries(const KytList<KytEDIDDetailedTiming>& list)
{
    std::vector<KytEDIDDetailedTiming> result;
    for (std::uint64_t index = 0; index < list.size(); ++index)
        result.push_back(list.at(index));
    return result;
}

// A timing without a row in the table fails the test but returns 18 zero bytes, so the caller can
// go on without touching a null pointer.
Bytes tableB(const KytEDIDDetailedTiming& key)
{
    const auto* row = KYTSDK::PresetTimings::find(KYTSDK::PresetTimings::vx92, key);
    EXPECT_NE(row, nullptr);
    return row ? Bytes(row->bytes.begin(), row->bytes.end()) : Bytes(18, 0);
}

Bytes slice(const Bytes& bytes, std::size_t start, std::size_t length)
{
    return Bytes(bytes.begin() + static_cast<long>(start), bytes.begin() + static_cast<long>(start + length));
}

// An EDID block is valid when its 128 bytes, checksum included, add up to a multiple of 256. The
// unsigned start value keeps the sum from wrapping at a byte; it can reach 128 times 255, or
// 32640.
bool blockSumsToZero(const Bytes& bytes, std::size_t block)
{
    return std::accumulate(bytes.begin() + static_cast<long>(block * 128),
                           bytes.begin() + static_cast<long>(block * 128 + 128), 0U) % 256U == 0;
}

class VX92DeviceControllerTest : public ChannelTest::HidBenchFixture {
protected:
    void SetUp() override { plug("VX92", kBoxA); }

    // ASSERT needs a function without a return value. When it fails it leaves just this helper,
    // and the test body goes on.
    void open()
    {
        KYTSDK::Device::KytDevice device;
        device.path.setString(kPathA);
        ASSERT_EQ(m_controller.openDevice(device), 0);
        m_bench->callLog().clear();
    }

    // A merge patch changes the named keys and keeps the others, but it replaces arrays as a
    // whole, and a null would remove its key.
    void setState(const nlohmann::json& patch)
    {
        m_bench->device(kBoxA)->updateState([&](nlohmann::json& state) { state.merge_patch(patch); });
    }

    // Both banks get the same bytes, so a test can set the image without caring which bank is read
    // first.
    void setImage(const Bytes& bytes) { setState({{"edidBanks", {bytes, bytes}}}); }

    Bytes bank(std::size_t index) const { return state(kBoxA)["edidBanks"][index].get<Bytes>(); }

    // Needs at least one sent report, as back() on an empty vector is undefined.
    Bytes lastSent() const { return sent(HidInterface::kFeatureSend).back(); }

    static Bytes report(const Bytes& prefix) { return HidBenchFixture::report(65, prefix); }

    VX92DeviceController m_controller{tableRow(0xB11A), m_services};
};

TEST_F(VX92DeviceControllerTest, OpenSendsTheOpenCommandToItsOwnBox)
{
    plug("VX92", "Box-B");
    // The open() helper is avoided because it clears the log that holds the open command. With
    // Box-B plugged as well, the serial checked below shows that the path chose the box.
    KYTSDK::Device::KytDevice device;
    device.path.setString(kPathA);
    ASSERT_EQ(m_controller.openDevice(device), 0);
    const auto records = m_bench->callLog().records();
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back().serial, kBoxA);
    EXPECT_EQ(records.back().request, report({0x00, 0xC2}));
    EXPECT_TRUE(state(kBoxA)["opened"].get<bool>());
}

TEST_F(VX92DeviceControllerTest, OpenWithoutTheBoxFails)
{
    KYTSDK::Device::KytDevice device;
    device.path.setString("\\\\?\\usb#vid_d7e3&pid_b11a&mi_00#box_z#{6994ad05-93ef-11d0-a3cc-00a0c9223196}\\global");
    EXPECT_EQ(m_controller.openDevice(device), -11);
    bool enabled = false;
    EXPECT_EQ(m_controller.getHDCPMode(enabled), -11) << "no other box answers in its place";
}

TEST_F(VX92DeviceControllerTest, EachCommandSendsItsBytes)
{
    open();
    struct Case {
        const char* name;
        std::function<KytResult(VX92DeviceController&)> call;
        Bytes request;
    };
    // Byte 1 is the command code, and a getter's code is its setter's minus 0x80: 83 and 03, 89
    // and 09, 90 and 10, 91 and 11. Some inputs share an encoding: source mode 3 is sent as 0, and
    // so are both HDMI 2.0 and 2.1.
    const Case cases[] = {
        {"setVX92SourceMode 2", [](auto& c) { return c.setVX92SourceMode(static_cast<KytVX92SourceMode>(2)); }, {0x00, 0x83, 0x02}},
        {"setVX92SourceMode 3", [](auto& c) { return c.setVX92SourceMode(static_cast<KytVX92SourceMode>(3)); }, {0x00, 0x83, 0x00}},
        {"setHDCPMode on", [](auto& c) { return c.setHDCPMode(true); }, {0x00, 0x89, 0x01, 0x01}},
        {"setHDCPMode off", [](auto& c) { return c.setHDCPMode(false); }, {0x00, 0x89, 0x00, 0x00}},
        {"setDebugState on", [](auto& c) { return c.setDebugState(true); }, {0x00, 0x8A, 0x01}},
        {"setDebugState off", [](auto& c) { return c.setDebugState(false); }, {0x00, 0x8A, 0x00}},
        {"setHDMIVersion 1.4", [](auto& c) { return c.setHDMIVersion(KYT_HDMI_VERSION_1_4); }, {0x00, 0x90, 0x01}},
        {"setHDMIVersion 2.0", [](auto& c) { return c.setHDMIVersion(KYT_HDMI_VERSION_2_0); }, {0x00, 0x90, 0x00}},
        {"setHDMIVersion 2.1", [](auto& c) { return c.setHDMIVersion(KYT_HDMI_VERSION_2_1_120HZ); }, {0x00, 0x90, 0x00}},
        {"setEDIDSplitterMode merge", [](auto& c) { return c.setEDIDSplitterMode(KYT_EDID_SPLITTER_MODE_MERGE); }, {0x00, 0x91, 0x02}},
        {"setEDIDSplitterMode copy", [](auto& c) { return c.setEDIDSplitterMode(KYT_EDID_SPLITTER_MODE_COPY); }, {0x00, 0x91, 0x01}},
        {"setEDIDSplitterMode internal", [](auto& c) { return c.setEDIDSplitterMode(KYT_EDID_SPLITTER_MODE_INTERNAL); }, {0x00, 0x91, 0x00}},
        {"getThirdVersion", [](auto& c) { KYTSDK::KytString v; return c.getThirdVersion(v, 0, 0); }, {0x00, 0x02}},
        {"getVX92SourceMode", [](auto& c) { KytVX92SourceMode m{}; return c.getVX92SourceMode(m); }, {0x00, 0x03}},
        {"getHDCPMode", [](auto& c) { bool on = false; return c.getHDCPMode(on); }, {0x00, 0x09}},
        {"getHDMIVersion", [](auto& c) { KytHDMIVersion v{}; return c.getHDMIVersion(v); }, {0x00, 0x10}},
        {"getEDIDSplitterMode", [](auto& c) { KytEDIDSplitterMode m{}; return c.getEDIDSplitterMode(m); }, {0x00, 0x11}},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(testCase.call(m_controller), 0);
        EXPECT_EQ(lastSent(), report(testCase.request));
    }
}

TEST_F(VX92DeviceControllerTest, ReadsDecodeTheReplyAfterTheDevicesPause)
{
    setState({{"version", {1, 4, 0, 27}}, {"sourceMode", 2}, {"hdcp", false}, {"hdmiVersionCode", 1}, {"edidSplitterCode", 1}});
    open();
    KYTSDK::KytString version;
    const auto before = m_clock->now();
    EXPECT_EQ(m_controller.getThirdVersion(version, 0, 0), 0);
    EXPECT_EQ(m_clock->now() - before, 250ms);
    EXPECT_STREQ(version.getString(), "1.4.0.27");

    // The outputs from here on start with values other than the expected ones, so a read that left
    // them alone would be noticed.
    auto mode = static_cast<KytVX92SourceMode>(0);
    EXPECT_EQ(m_controller.getVX92SourceMode(mode), 0);
    EXPECT_EQ(mode, 2);
    bool hdcp = true;
    EXPECT_EQ(m_controller.getHDCPMode(hdcp), 0);
    EXPECT_FALSE(hdcp);
    KytHDMIVersion hdmi = KYT_HDMI_VERSION_2_0;
    EXPECT_EQ(m_controller.getHDMIVersion(hdmi), 0);
    EXPECT_EQ(hdmi, KYT_HDMI_VERSION_1_4);
    KytEDIDSplitterMode splitter = KYT_EDID_SPLITTER_MODE_MERGE;
    EXPECT_EQ(m_controller.getEDIDSplitterMode(splitter), 0);
    EXPECT_EQ(splitter, KYT_EDID_SPLITTER_MODE_COPY);
}

TEST_F(VX92DeviceControllerTest, CodesOutsideTheMappingsAreNotTakenAsValues)
{
    // The mappings know none of these three codes, yet the calls return 0. Source mode and HDMI
    // version keep what the caller passed in, whereas the splitter mode is overwritten with its
    // INVALID value.
    setState({{"sourceMode", 7}, {"hdmiVersionCode", 5}, {"edidSplitterCode", 3}});
    open();
    auto mode = static_cast<KytVX92SourceMode>(1);
    EXPECT_EQ(m_controller.getVX92SourceMode(mode), 0);
    EXPECT_EQ(mode, 1);
    KytHDMIVersion hdmi = KYT_HDMI_VERSION_2_1_144HZ;
    EXPECT_EQ(m_controller.getHDMIVersion(hdmi), 0);
    EXPECT_EQ(hdmi, KYT_HDMI_VERSION_2_1_144HZ);
    KytEDIDSplitterMode splitter = KYT_EDID_SPLITTER_MODE_MERGE;
    EXPECT_EQ(m_controller.getEDIDSplitterMode(splitter), 0);
    EXPECT_EQ(splitter, KYT_EDID_SPLITTER_MODE_INVALID);
}

TEST_F(VX92DeviceControllerTest, FailedReadsLeaveTheirOutputs)
{
    open();
    failAlways(kBoxA, HidInterface::kFeatureGet);
    KYTSDK::KytString version;
    version.setString("9.9.9.9");
    // These commands report a failed transfer as -1, while setEDIDDetailedTimings() gives -13 for
    // one.
    EXPECT_EQ(m_controller.getThirdVersion(version, 0, 0), -1);
    EXPECT_STREQ(version.getString(), "9.9.9.9");
    bool hdcp = true;
    EXPECT_EQ(m_controller.getHDCPMode(hdcp), -1);
    EXPECT_TRUE(hdcp);
    KytEDIDSplitterMode splitter = KYT_EDID_SPLITTER_MODE_MERGE;
    EXPECT_EQ(m_controller.getEDIDSplitterMode(splitter), -1);
    // A failed transfer leaves the splitter mode alone, unlike an unknown code, which turns it
    // into INVALID.
    EXPECT_EQ(splitter, KYT_EDID_SPLITTER_MODE_MERGE);
    failAlways(kBoxA, HidInterface::kFeatureSend);
    EXPECT_EQ(m_controller.setHDCPMode(true), -1);
}

TEST_F(VX92DeviceControllerTest, ClosedControllerReopensItsBox)
{
    open();
    m_controller.close();
    // No device is passed here, so the command has to reopen the box from what the last
    // openDevice() left behind.
    EXPECT_EQ(m_controller.setDebugState(true), 0);
    EXPECT_TRUE(state(kBoxA)["debugState"].get<bool>());
}

TEST_F(VX92DeviceControllerTest, SourceEngineComesFromInputReportsOrTheCache)
{
    open();
    // The controller is told mode 1, then the box is switched to mode 2 behind its back. Getting 2
    // shows that an input report outranks the value last set.
    EXPECT_EQ(m_controller.setVX92SourceMode(static_cast<KytVX92SourceMode>(1)), 0);
    setState({{"sourceMode", 2}, {"sourceEngine", 1}});
    auto mode = static_cast<KytVX92SourceMode>(0);
    bool engine = false;
    EXPECT_EQ(m_controller.getVX92SourceEngineMode(mode, engine), 0);
    EXPECT_EQ(mode, 2);
    EXPECT_TRUE(engine);

    // With input reports off the call waits 2000 ms and the outputs stay at the last reported 2
    // and true. The box now holds zeros, so these values cannot have been read from it.
    setState({{"inputReports", false}, {"sourceMode", 0}, {"sourceEngine", 0}});
    const auto before = m_clock->now();
    EXPECT_EQ(m_controller.getVX92SourceEngineMode(mode, engine), 0);
    EXPECT_EQ(m_clock->now() - before, 2000ms);
    EXPECT_EQ(mode, 2);
    EXPECT_TRUE(engine);
}

TEST_F(VX92DeviceControllerTest, SupportedTimingsFollowTheHdmiVersion)
{
    open();
    // The 1 by 1 entries must be gone afterwards, which shows that the call replaces both lists
    // rather than adding to them.
    KytList<KytEDIDDetailedTiming> timings = listOf({timing(1, 1, 1)});
    KytList<KytEDIDDetailedTiming> displayId = listOf({timing(1, 1, 1)});
    setState({{"hdmiVersionCode", 1}});
    EXPECT_EQ(m_controller.getSupportedEDIDDetailedTimings(timings, displayId), 0);
    EXPECT_EQ(entries(timings), (std::vector<KytEDIDDetailedTiming>{timing(1920, 1080, 60), timing(2560, 1440, 60),
                                                                     timing(2560, 1080, 60), timing(1280, 800, 60),
                                                                     timing(1920, 1080, 120), timing(3840, 2160, 30)}));
    EXPECT_EQ(displayId.size(), 0u);
    // The code changes without a reopen, so the version has to be asked from the box again. Ten
    // timings then take the place of the six for code 1.
    setState({{"hdmiVersionCode", 0}});
    EXPECT_EQ(m_controller.getSupportedEDIDDetailedTimings(timings, displayId), 0);
    EXPECT_EQ(timings.size(), 10u);
    EXPECT_EQ(timings.at(2), timing(1920, 1080, 240));
}

TEST(VX92EdidImageTest, RefreshRateRounding)
{
    struct Case {
        const char* name;
        Bytes descriptor;
        std::uint32_t width;
        std::uint32_t height;
        std::uint32_t expected;
    };
    // No single rounding limit fits: 59.968 Hz gives 59 at 1080p, while 59.951 Hz gives 60 at
    // 1440p and 59.91 Hz gives 60 at 800p. Slightly lower rates at 1440p and 800p still give 59,
    // so the size has to be part of the decision. Zero totals must not lead to a division and give
    // 0.
    const Case cases[] = {
        {"1440p 59.951 Hz", k1440p59951, 2560, 1440, 60},
        {"1440p 59.944 Hz", descriptor(24147, 2560, 160, 1440, 41), 2560, 1440, 59},
        {"1440p 59.961 Hz", descriptor(24154, 2560, 160, 1440, 41), 2560, 1440, 60},
        {"1080p 59.94 Hz", k1080p5994, 1920, 1080, 59},
        {"1080p 59.968 Hz", descriptor(14842, 1920, 280, 1080, 45), 1920, 1080, 59},
        {"1080p 60 Hz", descriptor(14850, 1920, 280, 1080, 45), 1920, 1080, 60},
        {"800p 59.91 Hz", k800p5991, 1280, 800, 60},
        {"800p 59.4 Hz", descriptor(7040, 1280, 160, 800, 23), 1280, 800, 59},
        {"zero totals", descriptor(14850, 0, 0, 0, 0), 0, 0, 0},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(VX92EdidImage::refreshRate(testCase.descriptor.data(), testCase.width, testCase.height),
                  testCase.expected);
    }
}

TEST_F(VX92DeviceControllerTest, ReadingTimingsTakesFiveChunksAndListsFourPositions)
{
    Bytes edid = image(4, {k1440p59951, kNameDescriptor, k1080p5994, k800p5991});
    // Bytes 21 and 22 hold the screen size in centimetres and come back as width and height.
    edid[21] = 71;
    edid[22] = 40;
    setImage(edid);
    open();
    KytList<KytEDIDDetailedTiming> timings;
    KytList<KytEDIDDetailedTiming> displayId;
    int width = 0;
    int height = 0;
    bool vrr = true;
    EXPECT_EQ(m_controller.getEDIDDetailedTimings(timings, width, height, vrr, displayId), 0);
    // The name descriptor gives an empty entry instead of being left out, so an entry's index
    // tells its position: 0 and 1 in the base block, 2 and 3 in the extension.
    EXPECT_EQ(entries(timings), (std::vector<KytEDIDDetailedTiming>{timing(2560, 1440, 60), timing(0, 0, 0),
                                                                     timing(1920, 1080, 59), timing(1280, 800, 60)}));
    EXPECT_EQ(width, 71);
    EXPECT_EQ(height, 40);
    EXPECT_FALSE(vrr);
    // Each request names a start and the length 0x3C, which is 60. Four chunks cover 240 bytes,
    // and the fifth starts at 240, where 16 bytes of the image remain.
    EXPECT_EQ(sent(HidInterface::kFeatureSend),
              (std::vector<Bytes>{report({0x00, 0x12, 0x00, 0x00, 0x3C}), report({0x00, 0x12, 0x00, 0x3C, 0x3C}),
                                  report({0x00, 0x12, 0x00, 0x78, 0x3C}), report({0x00, 0x12, 0x00, 0xB4, 0x3C}),
                                  report({0x00, 0x12, 0x00, 0xF0, 0x3C})}));
}

TEST_F(VX92DeviceControllerTest, ExtensionPositionsPastTheImageGiveEmptyEntries)
{
    Bytes edid = image(4, {k1440p59951});
    edid[130] = 120;  // d = 248: neither extension descriptor fits
    setImage(edid);
    open();
    KytList<KytEDIDDetailedTiming> timings;
    KytList<KytEDIDDetailedTiming> displayId;
    int width = 0;
    int height = 0;
    bool vrr = false;
    EXPECT_EQ(m_controller.getEDIDDetailedTimings(timings, width, height, vrr, displayId), 0);
    // Position 72 is empty because the image has one descriptor. The other two would start at 248
    // and 266, and 248 + 18 is already past 256.
    EXPECT_EQ(entries(timings), (std::vector<KytEDIDDetailedTiming>{timing(2560, 1440, 60), timing(0, 0, 0),
                                                                     timing(0, 0, 0), timing(0, 0, 0)}));
}

TEST_F(VX92DeviceControllerTest, WritingSendsFiveAcknowledgedChunksIntoTheVersionsBank)
{
    setImage(image(4, {k1440p59951, kNameDescriptor, k1080p5994, k800p5991}));
    // Version code 1 selects bank 1, which is why that bank is read back below and byte 2 of each
    // written chunk is 01.
    setState({{"hdmiVersionCode", 1}});
    open();
    KytList<KytEDIDDetailedTiming> timings = listOf({timing(1920, 1080, 60), timing(2560, 1440, 60)});
    const auto before = m_clock->now();
    EXPECT_EQ(m_controller.setEDIDDetailedTimings(timings, 70, 40, {}), 0);
    // Version query and five chunk reads at 250 ms each, one 100 ms poll per written chunk.
    EXPECT_EQ(m_clock->now() - before, 2000ms);

    const Bytes written = bank(1);
    EXPECT_EQ(slice(written, 54, 18), tableB(timing(1920, 1080, 60)));
    EXPECT_EQ(slice(written, 72, 18), tableB(timing(2560, 1440, 60)));
    // Two timings were given for four positions: the name descriptor at 72 has been overwritten,
    // and the old timings at 132 and 150 are cleared rather than kept.
    EXPECT_EQ(slice(written, 132, 36), Bytes(36, 0));
    EXPECT_EQ(written[21], 70);
    EXPECT_EQ(written[22], 40);
    // Both blocks changed, the second by clearing its descriptors, so both checksums have to be
    // renewed before sending.
    EXPECT_TRUE(blockSumsToZero(written, 0));
    EXPECT_TRUE(blockSumsToZero(written, 1));

    std::vector<Bytes> chunks;
    for (const Bytes& request : sent(HidInterface::kFeatureSend)) {
        // A0 marks the write chunks; the log also holds the version query and the five 0x12 reads.
        if (request[1] == 0xA0)
            chunks.push_back(request);
    }
    const std::uint8_t starts[] = {0x00, 0x3B, 0x76, 0xB1, 0xEC};
    // Four times 59 bytes make 236, or 0xEC, and the last 20 bytes complete the 256. With its five
    // leading bytes a full chunk takes 64 of the report's 65 bytes.
    const std::uint8_t lengths[] = {0x3B, 0x3B, 0x3B, 0x3B, 0x14};
    ASSERT_EQ(chunks.size(), 5u);
    for (std::size_t index = 0; index < 5; ++index) {
        SCOPED_TRACE(index);
        Bytes expected = report({0x00, 0xA0, 0x01, starts[index], lengths[index]});
        std::copy_n(written.begin() + starts[index], lengths[index], expected.begin() + 5);
        EXPECT_EQ(chunks[index], expected);
    }
}

TEST_F(VX92DeviceControllerTest, NegativeSizesWriteTheirLowBytes)
{
    setImage(image(4, {}));
    open();
    KytList<KytEDIDDetailedTiming> timings;
    EXPECT_EQ(m_controller.setEDIDDetailedTimings(timings, -1, -1, {}), 0);
    // The sizes are cut to one byte, so -1 becomes 255. The empty timing list is accepted as well.
    EXPECT_EQ(bank(0)[21], 255);
    EXPECT_EQ(bank(0)[22], 255);
}

TEST_F(VX92DeviceControllerTest, UnacknowledgedChunkFailsAfterAboutTwoSeconds)
{
    setImage(image(4, {}));
    setState({{"edidAcknowledges", false}});
    open();
    KytList<KytEDIDDetailedTiming> timings = listOf({timing(1920, 1080, 60)});
    const auto before = m_clock->now();
    EXPECT_EQ(m_controller.setEDIDDetailedTimings(timings, 70, 40, {}), -13);
    // 1500 ms go to the version query and the five chunk reads, and 2000 ms to waiting for the
    // first acknowledgement. The count below shows that the chunk is neither repeated nor followed
    // by the next one.
    EXPECT_EQ(m_clock->now() - before, 1500ms + 2000ms);
    std::size_t chunks = 0;
    for (const Bytes& request : sent(HidInterface::kFeatureSend))
        chunks += request[1] == 0xA0 ? 1 : 0;
    EXPECT_EQ(chunks, 1u);
}

TEST_F(VX92DeviceControllerTest, ImagesThatCannotTakeTheDescriptorsAreNotWritten)
{
    struct Case {
        const char* name;
        std::function<void(Bytes&)> change;
        KytResult expected;
    };
    // Two extension descriptors need 36 bytes between the four-byte extension header and the
    // checksum at 255. Offset 91 puts them at 219 to 254, which just fits; 92 would reach 255, and
    // 3 would overlap the header. The limit holds although a single timing is passed, since all
    // four positions are written.
    const Case cases[] = {
        {"offset 3", [](Bytes& b) { b[130] = 3; }, -41},
        {"offset 4", [](Bytes& b) { b[130] = 4; }, 0},
        {"offset 91", [](Bytes& b) { b[130] = 91; }, 0},
        {"offset 92", [](Bytes& b) { b[130] = 92; }, -41},
        {"header", [](Bytes& b) { b[7] = 0xFF; }, -41},
        {"never read", [](Bytes& b) { std::fill(b.begin(), b.end(), 0); }, -41},
    };
    open();
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        Bytes edid = image(4, {});
        testCase.change(edid);
        setImage(edid);
        // The cases share one box and one log, so the writes of an earlier case have to be dropped
        // first.
        m_bench->callLog().clear();
        KytList<KytEDIDDetailedTiming> timings = listOf({timing(1920, 1080, 60)});
        EXPECT_EQ(m_controller.setEDIDDetailedTimings(timings, 70, 40, {}), testCase.expected);
        bool wrote = false;
        for (const Bytes& request : sent(HidInterface::kFeatureSend))
            wrote = wrote || request[1] == 0xA0;
        EXPECT_EQ(wrote, testCase.expected == 0);
    }
}

TEST_F(VX92DeviceControllerTest, FailedChunkReadOrTooManyTimingsWriteNothing)
{
    setImage(image(4, {}));
    open();
    KytList<KytEDIDDetailedTiming> five = listOf({timing(1920, 1080, 60), timing(1920, 1080, 60), timing(1920, 1080, 60),
                                                  timing(1920, 1080, 60), timing(1920, 1080, 60)});
    // Five timings exceed the four positions, and the refusal comes before a single report is
    // sent.
    EXPECT_EQ(m_controller.setEDIDDetailedTimings(five, 70, 40, {}), -10);
    EXPECT_TRUE(m_bench->callLog().records().empty());

    // The first get answers the version query, the third the second chunk read.
    m_bench->faults().failCall(kBoxA, HidInterface::kFeatureGet, 3, {Sim::FaultKind::TransferFails});
    KytList<KytEDIDDetailedTiming> one = listOf({timing(1920, 1080, 60)});
    // Without the second chunk the image is incomplete, so writing it back would damage the EDID;
    // the call has to stop at the read.
    EXPECT_EQ(m_controller.setEDIDDetailedTimings(one, 70, 40, {}), -13);
    for (const Bytes& request : sent(HidInterface::kFeatureSend))
        EXPECT_NE(request[1], 0xA0);
}

TEST_F(VX92DeviceControllerTest, RestoreWritesTheVersionsDefaults)
{
    setImage(image(4, {k1440p59951, kNameDescriptor, k1080p5994, k800p5991}));
    open();
    EXPECT_EQ(m_controller.restoreEDIDDetailedTimings(), 0);
    const Bytes written = bank(0);
    const std::size_t offsets[] = {54, 72, 132, 150};
    // The order is by position: the first two go to the base block, the others to the extension at
    // 132 and 150. This test sets no version code, so the plugged box's own one applies, and the
    // result lands in bank 0.
    const KytEDIDDetailedTiming defaults[] = {timing(3840, 2160, 60), timing(2560, 1440, 60), timing(1920, 1080, 240),
                                              timing(2560, 1440, 120)};
    for (std::size_t index = 0; index < 4; ++index)
        EXPECT_EQ(slice(written, offsets[index], 18), tableB(defaults[index])) << index;
    // The defaults bring a screen size of their own, 160 by 90, in the bytes where
    // setEDIDDetailedTimings() puts the caller's.
    EXPECT_EQ(written[21], 160);
    EXPECT_EQ(written[22], 90);
}

}  // namespace
