/*
 * Checks how a controller reads, writes, restores and exports the EDID of simulated boxes. The
 * routing tests call one operation on several models and pin its result and the channel that
 * carried it. The block tests seed selector 19 or 11 with known bytes, run an operation and
 * compare the complete written block, so a stray change to a neighbouring byte shows too. In these
 * expectations -2 marks a model without a route, -12 a controller or needed channel that is not
 * open, -10 a timing that is absent or unusable, and -13 a failed call or short block. The call
 * record starts anew with each open, so an expectation covers only the box opened last.
 */
#include "core/PresetTimings.h"
#include "sim/protocols/UvcExtensionUnitProtocol.h"

#include "VideoPathBench.h"

#include <thread>

namespace {

using namespace std::chrono_literals;
using namespace KYTSDK::Device::Controller;
using KYTSDK::KytList;

using TimingList = KytList<KytEDIDDetailedTiming>;

constexpr int kEdidSelector = 19;
constexpr int kSettingsSelector = 11;

// Builds a timing whose refresh rate is the fraction rate/1, so only whole rates can be expressed.
KytEDIDDetailedTiming timing(std::int32_t width, std::int32_t height, std::uint32_t rate)
{
    return KytEDIDDetailedTiming({width, height}, {rate, 1});
}

// Copies the SDK list into a vector, so that one EXPECT_EQ compares length, order and values
// together.
std::vector<KytEDIDDetailedTiming> entries(const TimingList& list)
{
    std::vector<KytEDIDDetailedTiming> result;
    for (std::uint64_t index = 0; index < list.size(); ++index)
        result.push_back(list.at(index));
    return result;
}

// The inverse of entries(): keeps the order, which matters because the VX29 timing write looks at
// the first entry only.
TimingList listOf(const std::vector<KytEDIDDetailedTiming>& timings)
{
    TimingList list;
    for (const auto& entry : timings)
        list.pushBack(entry);
    return list;
}

// Gives the 18 descriptor bytes of one preset row. The tests rely on the row order 0 = 1920x1080
// at 120, 1 = 3840x2160 at 60, 2 = 2560x1440 at 60, 3 = 1280x800 at 60; reordering the table
// breaks edid() and the presetRow numbers below.
std::vector<std::uint8_t> presetBytes(std::size_t row)
{
    const auto& bytes = KYTSDK::PresetTimings::vx29[row].bytes;
    return {bytes.begin(), bytes.end()};
}

class EDIDRoutingTest : public RoutingBench {};

TEST_F(EDIDRoutingTest, DetailedTimingsAnswerThroughTheirModelsChannel)
{
    // Each row gives a model, the expected result and the channel its calls must use. VX62 has no
    // route, so -2 has to come back without any device call.
    expectRoutes(
        [](Controller& controller) {
            TimingList timings;
            TimingList displayId;
            int width = 0;
            int height = 0;
            bool vrr = false;
            return controller.getEDIDDetailedTimings(timings, width, height, vrr, displayId);
        },
        {{"NQ24G2", 0, Channel::Chip},
         {"VX29", 0, Channel::ExtensionUnit},
         {"VX83", 0, Channel::Hid},
         {"VX48", 0, Channel::Hid},
         {"VX16D", 0, Channel::Card},
         {"VX92", 0, Channel::Hid},
         {"VX62", -2, Channel::None}});
}

TEST_F(EDIDRoutingTest, RestoreAnswersThroughTheirModelsChannel)
{
    expectRoutes([](Controller& controller) { return controller.restoreEDIDDetailedTimings(); },
                 {{"NQ24G2", 0, Channel::Chip},
                  {"VX29", 0, Channel::ExtensionUnit},
                  {"VX83", 0, Channel::Hid},
                  {"VX16D", 0, Channel::Card},
                  {"VX92", 0, Channel::Hid},
                  {"VX62", -2, Channel::None}});
}

TEST_F(EDIDRoutingTest, SplitterModeAnswersThroughTheirModelsChannel)
{
    // VX83 is the row to watch: its HID bridge answers the timing calls above, yet it has no route
    // for the splitter mode.
    expectRoutes(
        [](Controller& controller) {
            KytEDIDSplitterMode mode = KYT_EDID_SPLITTER_MODE_INVALID;
            return controller.getEDIDSplitterMode(mode);
        },
        {{"NQ24G2", 0, Channel::Chip},
         {"VX29", 0, Channel::ExtensionUnit},
         {"VX83", -2, Channel::None},
         {"VX16D", 0, Channel::Card},
         {"VX92", 0, Channel::Hid}});
}

// The forced timing is a chip-only feature: the other routes have no channel for it. The chip's
// default image holds no forced timing, and its own -41 comes back unchanged.
TEST_F(EDIDRoutingTest, ForcedTimingHasOnlyTheChipRoute)
{
    // The rows tell two refusals apart: VX16D is turned away with -2, while VX29, VX83 and VX92
    // give -12, the same result a closed controller gives, although they are open here.
    expectRoutes(
        [](Controller& controller) {
            KytEDIDDetailedTiming forced;
            return controller.getEDIDDetailedTimingForce(forced);
        },
        {{"NQ24G2", -41, Channel::Chip},
         {"VX29", -12, Channel::None},
         {"VX83", -12, Channel::None},
         {"VX16D", -2, Channel::None},
         {"VX92", -12, Channel::None}});
    EXPECT_TRUE(logged(warning("getEDIDDetailedTimingForce", "Device is not opened.")));
}

TEST_F(EDIDRoutingTest, ExportAnswersThroughTheChipCardOrHidBridge)
{
    expectRoutes(
        [](Controller& controller) {
            std::vector<std::uint8_t> image(256);
            return controller.exportEDID(image.data(), image.size());
        },
        {{"NQ24G2", 0, Channel::Chip},
         {"VX29", -2, Channel::None},
         {"VX83", 0, Channel::Hid},
         {"VX48", 0, Channel::Hid},
         {"VX16D", 0, Channel::Card},
         {"VX92", -2, Channel::None}});
}

TEST_F(EDIDRoutingTest, EveryOperationOfAClosedControllerIsNotOpened)
{
    // The controller is built from the record of a plugged device but never opened, so the -12
    // results cannot be blamed on a missing box.
    Controller controller(BenchServices::recordOf(*m_bench.plug("VX29", "C1")));
    TimingList timings;
    TimingList displayId;
    int size = 0;
    bool vrr = false;
    KytEDIDSplitterMode mode = KYT_EDID_SPLITTER_MODE_MERGE;
    // The arguments are plausible values and a full-sized buffer, so that the closed state is the
    // one reason left for a refusal.
    KytEDIDDetailedTiming forced = timing(1920, 1080, 60);
    std::uint64_t length = 0;
    std::vector<std::uint8_t> image(256);
    const std::vector<std::function<KYTSDK::KytResult()>> operations = {
        [&] { return controller.getEDIDDetailedTimings(timings, size, size, vrr, displayId); },
        [&] { return controller.getSupportedEDIDDetailedTimings(timings, displayId); },
        [&] { return controller.setEDIDDetailedTimings(timings, 1, 1, displayId); },
        [&] { return controller.restoreEDIDDetailedTimings(); },
        [&] { return controller.getEDIDDetailedTimingForce(forced); },
        [&] { return controller.setEDIDDetailedTimingForce(forced); },
        [&] { return controller.getEDIDSplitterMode(mode); },
        [&] { return controller.setEDIDSplitterMode(mode); },
        [&] { return controller.getEDIDSize(length); },
        [&] { return controller.exportEDID(image.data(), image.size()); },
        [&] { return controller.importEDID(image.data(), image.size()); },
    };
    // The loop index in the trace is the position in the operations list, which is how a failure
    // is matched to its lambda.
    for (std::size_t index = 0; index < operations.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(operations[index](), -12);
    }
    EXPECT_TRUE(logged(warning("getEDIDSize", "Device is not opened")));
    // The open check has to come before any traffic: none of the eleven operations may leave a
    // call in the record.
    EXPECT_TRUE(callKinds().empty());
}

// The HID bridge lists what the device offers after the caller's own entries.
TEST_F(EDIDRoutingTest, HidBridgeAppendsSupportedTimingsAndLeavesDisplayIdAlone)
{
    Controller& controller = open("VX83");
    // Both lists start with a marker entry. The one in timings must survive in front of what is
    // appended, and the one in displayId must stay the sole entry.
    TimingList timings = listOf({timing(1, 1, 1)});
    TimingList displayId = listOf({timing(2, 2, 2)});
    ASSERT_EQ(controller.getSupportedEDIDDetailedTimings(timings, displayId), 0);
    ASSERT_GT(timings.size(), 1u);
    EXPECT_EQ(timings.at(0), timing(1, 1, 1));
    EXPECT_EQ(entries(displayId), std::vector<KytEDIDDetailedTiming>{timing(2, 2, 2)});
}

TEST_F(EDIDRoutingTest, HidBridgeTakesTheTimingsAndTheExtensionUnitStaysUntouched)
{
    Controller& controller = open("VX83");
    TimingList timings;
    TimingList displayId;
    int width = 0;
    int height = 0;
    bool vrr = false;
    // Reads the current timings first, so the write below hands back values that the device itself
    // supplied.
    ASSERT_EQ(controller.getEDIDDetailedTimings(timings, width, height, vrr, displayId), 0);
    // Without this the calls of the preceding read would still be in the log, and the channel
    // check could pass on them alone.
    m_bench.m_bench->callLog().clear();
    EXPECT_EQ(controller.setEDIDDetailedTimings(timings, width, height, displayId), 0);
    EXPECT_EQ(channelOf(callKinds()), Channel::Hid);
    EXPECT_TRUE(m_bench.calls("xu.set").empty());
}

// The VX29 keeps its EDID, commands and splitter mode in selector 19.
class VX29EDIDTest : public VideoPathBench {
protected:
    // With the clock advancing by itself, the 5 s wait inside the timing read costs no real time;
    // tests that must act during the wait pass Manual instead.
    explicit VX29EDIDTest(Sim::VirtualClock::Mode mode = Sim::VirtualClock::Mode::AutoAdvance)
        : VideoPathBench(mode)
    {
    }

    // Opens a VX29 whose extension unit is seeded with this one block. A test passes its own bytes
    // when it needs to predict the written block exactly.
    Controller& openVX29(Bytes selector19 = Sim::UvcExtensionUnitProtocol::vx29EdidBlock())
    {
        return open("VX29", blocks({{kEdidSelector, selector19}}));
    }

    // A base block: header, a 3840x2160 at 60 Hz descriptor at 54, screen 70 x 39 cm, and
    // optionally the FreeSync data block in place of the second descriptor.
    static Bytes edid(bool freeSync)
    {
        Bytes bytes(128, 0);
        const Bytes header{0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
        std::copy(header.begin(), header.end(), bytes.begin());
        bytes[21] = 70;
        bytes[22] = 39;
        // Row 1 is the 3840x2160 at 60 Hz preset. Its 18 bytes fill 54 to 71, so the optional
        // block can start at 72 without touching them.
        const Bytes uhd = presetBytes(1);
        std::copy(uhd.begin(), uhd.end(), bytes.begin() + 54);
        if (freeSync) {
            const Bytes block{0x68, 0x1A, 0x00, 0x00, 0x01, 0x01, 0x30, 0x78, 0x00};
            std::copy(block.begin(), block.end(), bytes.begin() + 72);
        }
        return bytes;
    }

};

// The timing read of a VX29 on a manual clock, so the test acts while the device has its 5 s.
class VX29TimingReadTest : public VX29EDIDTest {
protected:
    VX29TimingReadTest()
        : VX29EDIDTest(Sim::VirtualClock::Mode::Manual)
    {
    }

    // Runs the timing read on its own thread in manual virtual time and, while the device has
    // its 5 s, places newEdid into bytes 22 to 149 of the block as the device would.
    KYTSDK::KytResult readTimingsWhileDeviceRefreshes(const Bytes& newEdid, TimingList& timings, int& width,
                                                      int& height, bool& vrr)
    {
        // Starts at 1, a value no caller expects, so a read that never stored its result cannot
        // pass as success.
        KYTSDK::KytResult result = 1;
        std::thread reader([&] {
            TimingList displayId;
            result = m_controller->getEDIDDetailedTimings(timings, width, height, vrr, displayId);
        });
        // Blocks until the reader is asleep on the virtual clock. Without it the checks and the
        // state change below would race with the first read and the request.
        m_bench.m_clock->waitForSleepers(1);
        // The request is out and the block not read back before the device's time is up.
        EXPECT_EQ(blocksWritten().size(), 1u);
        EXPECT_EQ(m_bench.calls("xu.get").size(), 1u);
        // Only selector 19 was seeded, so it is blocks[0]. A 128-byte EDID placed from byte 22
        // ends at 22 + 127 = 149, which means the block must hold at least 150 bytes.
        m_box->updateState([&](json& state) {
            auto& data = state["extensionUnit"]["blocks"][0]["data"];
            for (std::size_t i = 0; i < newEdid.size(); ++i)
                data[22 + i] = newEdid[i];
        });
        // The clock has to move before the join: the reader sleeps in virtual time, so joining
        // first would wait forever. The join in turn must precede the return, because the thread
        // writes to locals and to the caller's references.
        m_bench.m_clock->advance(5000ms);
        reader.join();
        return result;
    }
};

TEST_F(VX29TimingReadTest, TimingReadRequestsTheEdidWaitsFiveSecondsAndReadsItBack)
{
    Bytes selector19 = Sim::UvcExtensionUnitProtocol::vx29EdidBlock();
    // Bytes 0 and 21 get bits that the request must treat differently: some have to survive and
    // some have to be cleared.
    selector19[0] = 0x80;
    selector19[21] = 0x2B;
    openVX29(selector19);

    TimingList timings = listOf({timing(1, 1, 1)});
    int width = 0;
    int height = 0;
    bool vrr = false;
    ASSERT_EQ(readTimingsWhileDeviceRefreshes(edid(true), timings, width, height, vrr), 0);

    // The request is the block as read with two edits. Byte 0 gains bit 2, 0x80 | 0x04 = 0x84.
    // Byte 21 keeps its high nibble, the splitter mode, and loses the low one, 0x2B & 0xF0 = 0x20.
    Bytes request = selector19;
    request[0] = 0x84;
    request[21] = 0x20;
    EXPECT_EQ(blocksWritten(), std::vector<Bytes>{request});
    // The marker entry 1x1 is gone: this route replaces the caller's list, while the size and VRR
    // flag come from the EDID placed during the wait.
    EXPECT_EQ(entries(timings), std::vector<KytEDIDDetailedTiming>{timing(3840, 2160, 60)});
    EXPECT_EQ(width, 70);
    EXPECT_EQ(height, 39);
    EXPECT_TRUE(vrr);
    // One read fetches the block that the request is built from, the second fetches the refreshed
    // EDID after the wait.
    EXPECT_EQ(m_bench.calls("xu.get").size(), 2u);
    EXPECT_EQ(m_bench.m_clock->slept(), 5000ms);
}

TEST_F(VX29TimingReadTest, EmptyFirstDescriptorFailsAfterClearingTheListAndWritingVrr)
{
    openVX29();
    Bytes noTiming = edid(true);
    // Clears bytes 54 to 71 only. The FreeSync block from 72 on stays, which is why VRR is still
    // expected to be true although the read fails.
    std::fill(noTiming.begin() + 54, noTiming.begin() + 72, 0);
    TimingList timings = listOf({timing(1, 1, 1)});
    int width = -5;
    int height = -5;
    bool vrr = false;
    // Pins how far a failing read gets: the list is already emptied and the VRR flag already set
    // when the descriptor is rejected, but the width keeps the caller's -5. Callers must not
    // expect their arguments to be untouched after -10.
    EXPECT_EQ(readTimingsWhileDeviceRefreshes(noTiming, timings, width, height, vrr), -10);
    EXPECT_EQ(timings.size(), 0u);
    EXPECT_TRUE(vrr);
    EXPECT_EQ(width, -5);
    EXPECT_TRUE(logged(warning("getEDIDDetailedTimings", "Failed to parse detailed timing")));
}

TEST_F(VX29EDIDTest, EachFailingStepOfTheTimingReadHasItsText)
{
    struct Case {
        const char* callKind;
        int callNumber;
        const char* text;
    };
    // The cases follow the order of the read: length, block, request, read back. The call number
    // separates the two xu.get steps, whose texts differ, so the log tells whether the read failed
    // before or after the request.
    for (const Case& step : {Case{"xu.length", 1, "Failed to get extension size"},
                             Case{"xu.get", 1, "Failed to extension data"},
                             Case{"xu.set", 1, "Failed to set extension data"},
                             Case{"xu.get", 2, "Failed to get extension data"}}) {
        SCOPED_TRACE(step.text);
        Controller& controller = openVX29();
        failCall(step.callKind, step.callNumber);
        TimingList timings;
        TimingList displayId;
        int width = 0;
        int height = 0;
        bool vrr = false;
        EXPECT_EQ(controller.getEDIDDetailedTimings(timings, width, height, vrr, displayId), -13);
        EXPECT_TRUE(logged(warning("getEDIDDetailedTimings", step.text)));
        // The next round opens a new box, and a leftover fault could hit it there instead of at
        // the step under test.
        m_bench.m_bench->faults().clear();
    }
}

TEST_F(VX29EDIDTest, SupportedTimingsAreThePresetsWithoutDeviceAccess)
{
    Controller& controller = openVX29();
    TimingList timings = listOf({timing(1, 1, 1)});
    TimingList displayId = listOf({timing(2, 2, 2)});
    ASSERT_EQ(controller.getSupportedEDIDDetailedTimings(timings, displayId), 0);
    // The four presets replace the 1x1 marker, unlike the HID bridge, which appends to it. The
    // order is that of the preset rows.
    EXPECT_EQ(entries(timings), (std::vector<KytEDIDDetailedTiming>{timing(1920, 1080, 120), timing(3840, 2160, 60),
                                                                     timing(2560, 1440, 60), timing(1280, 800, 60)}));
    // The DisplayID list is left alone and still holds the caller's single entry.
    EXPECT_EQ(displayId.size(), 1u);
    EXPECT_TRUE(callKinds().empty());
}

TEST_F(VX29EDIDTest, RestoreWritesTheCommandTheFFSizesAndAnEmptyDescriptor)
{
    Bytes selector19 = Sim::UvcExtensionUnitProtocol::vx29EdidBlock();
    // A non-zero pattern in bytes 0 to 21 makes kept, set and cleared bytes distinguishable; with
    // zeros, the cleared descriptor would look the same as an untouched one.
    std::fill(selector19.begin(), selector19.begin() + 22, 0x55);
    Controller& controller = openVX29(selector19);
    ASSERT_EQ(controller.restoreEDIDDetailedTimings(), 0);
    Bytes expected = selector19;
    // Bit 1 is added to what was read: 0x55 | 0x02 = 0x57. The other bits of the command byte must
    // survive.
    expected[0] = 0x57;
    expected[1] = 0xFF;
    expected[2] = 0xFF;
    // Clears bytes 3 to 20, the 18 descriptor bytes. Byte 21 keeps 0x55, since a restore must not
    // change the splitter mode stored there.
    std::fill(expected.begin() + 3, expected.begin() + 21, 0);
    EXPECT_EQ(blocksWritten(), std::vector<Bytes>{expected});
}

TEST_F(VX29EDIDTest, SetTimingsWritesThePresetDescriptorAndTheSizes)
{
    struct Case {
        const char* name;
        std::vector<KytEDIDDetailedTiming> timings;
        int width;
        int height;
        std::uint8_t byte1;
        std::uint8_t byte2;
        int presetRow;  // -1: bytes 3 to 20 as read
    };
    // Sizes go out as single bytes, so 300 becomes 300 - 256 = 44, while a negative width leaves
    // the 0x55 that was read. A timing without a preset row, such as 1920x1080 at 60, still
    // succeeds and writes the sizes, but keeps the old descriptor.
    const std::vector<Case> cases = {
        {"preset", {timing(1920, 1080, 120)}, 60, 34, 60, 34, 0},
        {"only the first counts", {timing(2560, 1440, 60), timing(1920, 1080, 120)}, 60, 34, 60, 34, 2},
        {"no preset row", {timing(1920, 1080, 60)}, 60, 34, 60, 34, -1},
        {"negative width kept, 300 wraps", {timing(1280, 800, 60)}, -1, 300, 0x55, 44, 3},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        Bytes selector19 = Sim::UvcExtensionUnitProtocol::vx29EdidBlock();
        std::fill(selector19.begin(), selector19.begin() + 22, 0x55);
        Controller& controller = openVX29(selector19);
        TimingList timings = listOf(entry.timings);
        ASSERT_EQ(controller.setEDIDDetailedTimings(timings, entry.width, entry.height, TimingList()), 0);
        Bytes expected = selector19;
        // The same command value as a restore. What tells the two writes apart is the content:
        // real sizes and a descriptor here, 0xFF sizes and an empty descriptor there.
        expected[0] = 0x57;
        expected[1] = entry.byte1;
        expected[2] = entry.byte2;
        if (entry.presetRow >= 0) {
            const Bytes descriptor = presetBytes(static_cast<std::size_t>(entry.presetRow));
            // The 18 preset bytes land in 3 to 20, just before the splitter byte 21.
            std::copy(descriptor.begin(), descriptor.end(), expected.begin() + 3);
        }
        EXPECT_EQ(blocksWritten(), std::vector<Bytes>{expected});
    }
}

TEST_F(VX29EDIDTest, SetTimingsWithAnEmptyListTouchesNothing)
{
    Controller& controller = openVX29();
    TimingList none;
    // With no first entry there is nothing to write, so -10 is returned before the block is even
    // read.
    EXPECT_EQ(controller.setEDIDDetailedTimings(none, 60, 34, TimingList()), -10);
    EXPECT_TRUE(callKinds().empty());
}

// Blocks shorter than the bytes an operation reads or edits are refused before anything goes
// to the device.
TEST_F(VX29EDIDTest, ShortBlocksAreRefusedWithNothingWritten)
{
    struct Case {
        const char* name;
        std::size_t length;
        std::function<KYTSDK::KytResult(Controller&)> operation;
    };
    // Each length is one byte short of what the operation touches: 22 + 128 = 150 for the EDID, 3
    // + 18 = 21 for the descriptor, and 22 for an access to byte 21.
    const std::vector<Case> cases = {
        {"timing read needs the whole EDID", 149,
         [](Controller& controller) {
             TimingList timings;
             TimingList displayId;
             // One variable serves as both width and height, because the refused read's output is
             // not examined.
             int size = 0;
             bool vrr = false;
             return controller.getEDIDDetailedTimings(timings, size, size, vrr, displayId);
         }},
        {"timing write needs the descriptor", 20,
         [](Controller& controller) {
             TimingList timings = listOf({timing(1920, 1080, 120)});
             return controller.setEDIDDetailedTimings(timings, 1, 1, TimingList());
         }},
        {"restore needs the descriptor", 20, [](Controller& controller) { return controller.restoreEDIDDetailedTimings(); }},
        {"splitter write needs byte 21", 21,
         [](Controller& controller) { return controller.setEDIDSplitterMode(KYT_EDID_SPLITTER_MODE_COPY); }},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        Controller& controller = openVX29(Bytes(entry.length, 0));
        EXPECT_EQ(entry.operation(controller), -13);
        EXPECT_TRUE(blocksWritten().empty());
    }
}

class SplitterModeTest : public VideoPathBench {};

// Device coding 0 merge, 1 internal, 2 copy; the VX29 keeps it in the high nibble of byte 21 of
// selector 19, the VX46G2 in byte 22 of selector 11.
TEST_F(SplitterModeTest, DeviceValuesReadBackByRoute)
{
    struct Case {
        std::uint8_t value;
        KytEDIDSplitterMode mode;
    };
    // The codes 3 and 15 have no mode. They must read as INVALID with result 0, so an unknown code
    // is not treated as a failed call.
    const std::vector<Case> cases = {{0, KYT_EDID_SPLITTER_MODE_MERGE},
                                     {1, KYT_EDID_SPLITTER_MODE_INTERNAL},
                                     {2, KYT_EDID_SPLITTER_MODE_COPY},
                                     {3, KYT_EDID_SPLITTER_MODE_INVALID},
                                     {15, KYT_EDID_SPLITTER_MODE_INVALID}};
    for (const Case& entry : cases) {
        SCOPED_TRACE(static_cast<int>(entry.value));
        Bytes selector19 = Sim::UvcExtensionUnitProtocol::vx29EdidBlock();
        // The low nibble is filled with 0xA to prove that the read masks it out: value 2 gives
        // 0x2A and must still mean copy.
        selector19[21] = static_cast<std::uint8_t>(entry.value << 4 | 0x0A);
        KytEDIDSplitterMode mode = KYT_EDID_SPLITTER_MODE_MERGE;
        ASSERT_EQ(open("VX29", blocks({{kEdidSelector, selector19}})).getEDIDSplitterMode(mode), 0);
        EXPECT_EQ(mode, entry.mode);

        Bytes selector11(28, 0);
        selector11[22] = entry.value;
        // Set back to merge, as the VX29 read has just stored the expected mode; otherwise a
        // VX46G2 read that wrote nothing would pass.
        mode = KYT_EDID_SPLITTER_MODE_MERGE;
        ASSERT_EQ(open("VX46G2", blocks({{kSettingsSelector, selector11}})).getEDIDSplitterMode(mode), 0);
        EXPECT_EQ(mode, entry.mode);
    }
}

TEST_F(SplitterModeTest, ModesAreWrittenInTheDeviceCodingByRoute)
{
    struct Case {
        int mode;
        std::uint8_t value;
    };
    // Enum and device numbers are not the same: 1 is written as 2 and 2 as 1. The value 7 has no
    // coding of its own and goes out as 0.
    for (const Case& entry : {Case{0, 0}, Case{1, 2}, Case{2, 1}, Case{7, 0}}) {
        SCOPED_TRACE(entry.mode);
        const auto mode = static_cast<KytEDIDSplitterMode>(entry.mode);
        Bytes selector19 = Sim::UvcExtensionUnitProtocol::vx29EdidBlock();
        selector19[0] = 0x01;
        selector19[21] = 0xFA;
        ASSERT_EQ(open("VX29", blocks({{kEdidSelector, selector19}})).setEDIDSplitterMode(mode), 0);
        // Byte 0 gains bit 2, 0x01 | 0x04 = 0x05. Only the high nibble of byte 21 is replaced, so
        // writing value 2 over 0xFA gives 0x2A.
        Bytes expected = selector19;
        expected[0] = 0x05;
        expected[21] = static_cast<std::uint8_t>(entry.value << 4 | 0x0A);
        EXPECT_EQ(blocksWritten(), std::vector<Bytes>{expected});

        Bytes selector11(28, 0x33);
        ASSERT_EQ(open("VX46G2", blocks({{kSettingsSelector, selector11}})).setEDIDSplitterMode(mode), 0);
        expected = selector11;
        // Here the command byte is overwritten rather than combined: 0x33 becomes 0x04, where
        // setting a bit would have given 0x37. The remaining bytes keep 0x33.
        expected[20] = 0x04;
        expected[22] = entry.value;
        EXPECT_EQ(blocksWritten(), std::vector<Bytes>{expected});
    }
}

TEST_F(SplitterModeTest, ShortSettingsBlockIsRefused)
{
    KytEDIDSplitterMode mode = KYT_EDID_SPLITTER_MODE_COPY;
    // With 22 bytes the last index is 21, one short of the mode byte 22. The read must leave the
    // caller's mode as it was, and the write must stop before sending anything.
    Controller& controller = open("VX46G2", blocks({{kSettingsSelector, Bytes(22, 0)}}));
    EXPECT_EQ(controller.getEDIDSplitterMode(mode), -13);
    EXPECT_EQ(mode, KYT_EDID_SPLITTER_MODE_COPY);
    EXPECT_EQ(controller.setEDIDSplitterMode(mode), -13);
    EXPECT_TRUE(blocksWritten().empty());
}

}  // namespace
