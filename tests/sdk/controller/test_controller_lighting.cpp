/*
 * Checks the controller's LED and lighting operations on simulated devices, one route at a time.
 * Extension unit models keep the LED or pattern value in byte 1 of block 11, chip models answer
 * through chip calls, VX85 reads a register, and VX18 goes through its card controller. The tests
 * set the device state before or between calls, then compare outputs, written bytes, device calls
 * and warnings. Values outside the known set are reported as -1 with a successful result, while
 * failures return a code and leave the output alone.
 */
#include "AudioLightingBench.h"

namespace {

using KYTSDK::KytList;
using KYTSDK::KytResult;
using namespace KYTSDK::Device::Controller;

// Model ids for open() and controllerFor(); the model alone selects the route a lighting call
// takes.
constexpr int kNQ24G2 = 4;
constexpr int kVX62 = 7;
constexpr int kVX27 = 10;
constexpr int kVX29 = 11;
constexpr int kVX85 = 14;
constexpr int kVX48G2 = 17;
constexpr int kVX18 = 22;

// A 28-byte settings block with byte 1 as given and every other byte recognisable.
Sim::Bytes settingsBlock(std::uint8_t byte1, std::size_t size = 28)
{
    // The filler runs from 0x40 at offset 0 to 0x5B at offset 27, so a shifted or overwritten byte
    // can be recognised.
    Sim::Bytes block(size);
    for (std::size_t index = 0; index < size; ++index)
        block[index] = static_cast<std::uint8_t>(0x40 + index);
    // The size may be 0 or 1, in which case there is no byte 1 to set.
    if (size > 1)
        block[1] = byte1;
    return block;
}

class ControllerLightingTest : public AudioLightingBench {
protected:
    // Kept apart from the other lighting operations because VX29 refuses exactly these for want of
    // a chip, while it does answer the pattern calls.
    static std::vector<NamedOperation> chipOnlyOperations()
    {
        // Static because the captureless lambdas still refer to them after this function has
        // returned.
        static int level = 1;
        static bool flag = false;
        return {
            {"getLEDPatternCapability",
             [](Controller& c) { return c.getLEDPatternCapability(KytLEDPattern(14), flag, flag, flag, flag); }},
            {"getLEDPatternSpeedRange", [](Controller& c) { return c.getLEDPatternSpeedRange(level, level, level); }},
            {"getLEDPatternBrightnessRange",
             [](Controller& c) { return c.getLEDPatternBrightnessRange(level, level, level); }},
            {"setLEDPatternColor", [](Controller& c) { return c.setLEDPatternColor(level, level, level); }},
            {"setLEDPatternSpeed", [](Controller& c) { return c.setLEDPatternSpeed(level); }},
            {"setLEDPatternBrightness", [](Controller& c) { return c.setLEDPatternBrightness(level); }},
            {"setLEDPatternDirection", [](Controller& c) { return c.setLEDPatternDirection(flag); }},
        };
    }

    static std::vector<NamedOperation> lightingOperations()
    {
        static KytLEDControlType type{};
        static KytLEDPattern pattern{};
        static KytList<KytLEDPattern> patterns;
        static KytLED led{};
        static KytVX85LED vx85{};
        static bool flag = false;
        std::vector<NamedOperation> operations = chipOnlyOperations();
        // The order at the end matters: a test removes getLED by its position, second from last,
        // so new entries belong before it.
        const std::vector<NamedOperation> more = {
            {"getLEDControlType", [](Controller& c) { return c.getLEDControlType(type); }},
            {"setLEDControlType", [](Controller& c) { return c.setLEDControlType(type); }},
            {"getDynamicLighting", [](Controller& c) { return c.getDynamicLighting(flag); }},
            {"getSupportedLEDPattern", [](Controller& c) { return c.getSupportedLEDPattern(patterns); }},
            {"getLEDPattern", [](Controller& c) { return c.getLEDPattern(pattern); }},
            {"setLEDPattern", [](Controller& c) { return c.setLEDPattern(pattern); }},
            {"getLED", [](Controller& c) { return c.getLED(led); }},
            {"getVX85LED", [](Controller& c) { return c.getVX85LED(vx85); }},
        };
        operations.insert(operations.end(), more.begin(), more.end());
        return operations;
    }
};

TEST_F(ControllerLightingTest, FrameCodesForClosedUnsupportedAndUnrouted)
{
    Controller& closed = controllerFor(kVX62, "C1");
    expectEach(closed, lightingOperations(), -12, "WARNING", "Device is not opened");

    // VX62 has a simple LED only.
    std::vector<NamedOperation> unsupported = lightingOperations();
    // Removes getLED, the one operation that VX62 supports, and leaves getVX85LED as the last
    // entry.
    unsupported.erase(unsupported.end() - 2);
    Controller& vx62 = open(kVX62, "V1");
    expectEach(vx62, unsupported, -2, "DEBUG", "Not supported.");

    // VX29 has the pattern flag but no chip to carry colour, speed, brightness or direction.
    Controller& vx29 = open(kVX29, "X1");
    // The code equals that of a closed controller, but the text ends in a full stop, which marks
    // this as the other refusal.
    expectEach(vx29, chipOnlyOperations(), -12, "WARNING", "Device is not opened.");
    EXPECT_TRUE(callKinds().empty());
}

TEST_F(ControllerLightingTest, VX85LedIsGatedOnTheModelNotTheChip)
{
    Controller& other = open(kVX48G2, "G1");
    // A value that the refused call must leave in place. The model check comes first, although
    // this device has a chip that could be asked.
    KytVX85LED led = static_cast<KytVX85LED>(7);
    EXPECT_EQ(other.getVX85LED(led), -2);
    EXPECT_EQ(led, 7);

    struct Case {
        int device;
        int reported;
    };
    // 12, 18 and 1 come back as they are, while 6 and 0 are not known LED values and become -1.
    // The call still succeeds, so callers have to check the value as well as the result.
    const Case cases[] = {{12, 12}, {18, 18}, {1, 1}, {6, -1}, {0, -1}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.device);
        const std::string serial = "V" + std::to_string(test.device);
        Controller& vx85 = open(kVX85, serial, {{"mcuRegisters", {{"26", test.device}}}});
        ASSERT_EQ(vx85.getVX85LED(led), 0);
        EXPECT_EQ(led, test.reported);
    }
}

TEST_F(ControllerLightingTest, ExtensionUnitLedIsByteOneOfTheSettingsBlock)
{
    struct Case {
        std::uint8_t byte;
        int reported;
    };
    // 23 is the highest value passed through and 24 already becomes -1, which fixes the upper edge
    // of the range; 0 is a valid value at the lower one.
    const Case cases[] = {{23, 23}, {24, -1}, {0, 0}, {255, -1}};
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.byte));
        const std::string serial = "L" + std::to_string(test.byte);
        Controller& vx62 = open(kVX62, serial, blocks({{11, settingsBlock(test.byte)}}));
        // 99 matches no expected result, so an output left unwritten is noticed.
        KytLED led = static_cast<KytLED>(99);
        ASSERT_EQ(vx62.getLED(led), 0);
        EXPECT_EQ(led, test.reported);
        // One call costs one length query and one read; nothing is cached from opening.
        EXPECT_EQ(callKinds(), (std::vector<std::string>{"xu.length", "xu.get"}));
    }
}

TEST_F(ControllerLightingTest, ExtensionUnitLedFailuresKeepTheOutput)
{
    // Block 13 is supplied because VX27 caches its volumes at open. That leaves the one-byte block
    // 11, which has no offset 1, as the only thing wrong.
    Controller& shortBlock = open(kVX27, "S1", blocks({{11, {0x01}}, {13, Sim::Bytes(8, 0)}}));
    KytLED led = static_cast<KytLED>(5);
    EXPECT_EQ(shortBlock.getLED(led), -13);
    EXPECT_EQ(logged("WARNING"),
              (std::vector{record("WARNING", "getLED", "Extension block is too short. [Selector: 11, Size: 1, Needed: 2]")}));

    Controller& failing = open(kVX62, "F1", blocks({{11, settingsBlock(3)}}));
    // A failing read leaves two records: the read names the step that failed, then getLED reports
    // that it got no block.
    failNext("F1", "xu.get");
    EXPECT_EQ(failing.getLED(led), -13);
    EXPECT_EQ(logged("WARNING"), (std::vector{record("WARNING", "getExtension", "Failed to get extension value."),
                                              record("WARNING", "getLED", "Failed to get extension.")}));
    // Still the 5 from the start, after both the short block and the failed read.
    EXPECT_EQ(led, 5);
}

TEST_F(ControllerLightingTest, ChipLedIsMappedAndItsFailureEndsTheCall)
{
    Controller& box = open(kNQ24G2, "N1", {{"ledState", 23}});
    KytLED led{};
    ASSERT_EQ(box.getLED(led), 0);
    EXPECT_EQ(led, 23);
    // The state changes between two calls and the second answer follows it, so the chip is asked
    // every time. 24 is mapped to -1 as on the extension unit route.
    m_bench->device("N1")->updateState([](nlohmann::json& state) { state["ledState"] = 24; });
    ASSERT_EQ(box.getLED(led), 0);
    EXPECT_EQ(led, -1);

    failNext("N1", "chip.rtk_sendATCommand");
    // Clears the calls of the two successful reads, so that the loop below sees what the failing
    // call did.
    m_bench->callLog().clear();
    EXPECT_EQ(box.getLED(led), -13);
    EXPECT_EQ(led, -1);
    // After a chip failure the call must end; trying the extension unit as a second source would
    // show up here.
    for (const std::string& kind : callKinds())
        EXPECT_NE(kind.rfind("xu.", 0), 0u) << kind;
}

TEST_F(ControllerLightingTest, VX29PatternsListZeroToThirteenButReportZeroToEleven)
{
    Controller& vx29 = open(kVX29, "P1");
    KytList<KytLEDPattern> patterns;
    // An entry already in the list shows that the call appends instead of replacing: 1 + 14
    // patterns make 15.
    patterns.pushBack(KytLEDPattern(99));
    ASSERT_EQ(vx29.getSupportedLEDPattern(patterns), 0);
    ASSERT_EQ(patterns.size(), 15u);
    EXPECT_EQ(patterns.at(0), 99);
    // Index 1 holds pattern 0 and index 14 holds pattern 13, shifted by the entry that was there
    // before.
    for (std::uint64_t index = 1; index < patterns.size(); ++index)
        EXPECT_EQ(patterns.at(index), static_cast<int>(index - 1));

    struct Case {
        std::uint8_t byte;
        int reported;
    };
    // 12 and 13 are offered in the list above, yet read back as -1; 11 is the highest value
    // reported.
    const Case cases[] = {{5, 5}, {11, 11}, {0, 0}, {12, -1}, {13, -1}};
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.byte));
        const std::string serial = "R" + std::to_string(test.byte);
        Controller& controller = open(kVX29, serial, blocks({{11, settingsBlock(test.byte)}}));
        KytLEDPattern pattern = KytLEDPattern(77);
        ASSERT_EQ(controller.getLEDPattern(pattern), 0);
        EXPECT_EQ(pattern, test.reported);
    }
}

TEST_F(ControllerLightingTest, VX29SetPatternWritesCommandAndValueOnlyWhenTheyChange)
{
    struct Case {
        int pattern;
        // What byte 1 holds on the device before the call; the field written counts only when
        // writes is true.
        std::uint8_t before;
        bool writes;
        std::uint8_t written;
    };
    // 14 and -1 lie outside the listed 0 to 13 and stand for device value 0. So 14 over a stored 3
    // writes 0, while -1 over a stored 0 changes nothing and writes nothing, just like 5 over 5.
    const Case cases[] = {
        {5, 5, false, 0}, {14, 3, true, 0}, {-1, 0, false, 0}, {13, 0, true, 13}, {0, 7, true, 0}, {1, 0, true, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.pattern);
        // Adding 10 keeps the number in the serial positive: pattern -1 gives W9.
        const std::string serial = "W" + std::to_string(test.pattern + 10);
        const Sim::Bytes before = settingsBlock(test.before);
        Controller& vx29 = open(kVX29, serial, blocks({{11, before}}));
        ASSERT_EQ(vx29.setLEDPattern(KytLEDPattern(test.pattern)), 0);
        if (!test.writes) {
            EXPECT_TRUE(writesTo(11).empty());
            continue;
        }
        // Byte 0 the store command, byte 1 the device value, the rest as the device had it.
        Sim::Bytes expected{0x01, test.written};
        expected.insert(expected.end(), before.begin() + 2, before.end());
        // Comparing the whole list demands a single write, not merely a correct last one.
        EXPECT_EQ(writesTo(11), std::vector<Sim::Bytes>{expected});
        EXPECT_EQ(blockOf(serial, 11), expected);
    }
}

TEST_F(ControllerLightingTest, VX29SetPatternFailuresWriteNothingOrReportTheWrite)
{
    // One byte is too short to hold the pattern, so the call must stop before writing anything.
    Controller& shortBlock = open(kVX29, "S1", blocks({{11, {0x00}}}));
    EXPECT_EQ(shortBlock.setLEDPattern(KytLEDPattern(3)), -13);
    EXPECT_TRUE(writesTo(11).empty());
    EXPECT_EQ(logged("WARNING"), (std::vector{record("WARNING", "setLEDPattern",
                                                     "Extension block is too short. [Selector: 11, Size: 1, Needed: 2]")}));

    Controller& unreadable = open(kVX29, "R1", blocks({{11, settingsBlock(0)}}));
    // Without the length there is no block to change, and the setter must not build one from
    // defaults.
    failNext("R1", "xu.length");
    EXPECT_EQ(unreadable.setLEDPattern(KytLEDPattern(3)), -13);
    EXPECT_EQ(logged("WARNING"), (std::vector{record("WARNING", "getExtension", "Failed to get extension size"),
                                              record("WARNING", "setLEDPattern", "Failed to get extension.")}));

    Controller& unwritable = open(kVX29, "U1", blocks({{11, settingsBlock(0)}}));
    // Here the read succeeds and the write fails, so the only warning is the setter's own.
    failNext("U1", "xu.set");
    EXPECT_EQ(unwritable.setLEDPattern(KytLEDPattern(3)), -13);
    EXPECT_EQ(logged("WARNING"), (std::vector{record("WARNING", "setLEDPattern", "Failed to set LED Pattern.")}));
    // The failed write left no trace: byte 0 is still the filler 0x40 and not the store command.
    EXPECT_EQ(blockOf("U1", 11), settingsBlock(0));
}

TEST_F(ControllerLightingTest, CardLightingGoesThroughTheCardController)
{
    Controller& card = open(kVX18, "VX1800C3", {{"lighting", {{"colour", "#102030"}, {"speed", 6}}}});
    int red = 200;
    int green = 100;
    int blue = 50;
    ASSERT_EQ(card.setLEDPatternColor(red, green, blue), 0);
    // Each component becomes two lowercase hex digits: 200 is c8, 100 is 64 and 50 is 32.
    EXPECT_EQ(m_bench->device("VX1800C3")->state()["lighting"]["colour"], "#c86432");

    int range[3] = {};
    ASSERT_EQ(card.getLEDPatternSpeedRange(range[0], range[1], range[2]), 0);
    // Minimum, maximum and step. Speed starts at 0, whereas brightness below starts at 1, so 0 is
    // not an offered brightness.
    EXPECT_EQ(std::vector<int>(range, range + 3), (std::vector<int>{0, 9, 1}));
    ASSERT_EQ(card.getLEDPatternBrightnessRange(range[0], range[1], range[2]), 0);
    EXPECT_EQ(std::vector<int>(range, range + 3), (std::vector<int>{1, 255, 1}));
    KytLEDControlType type{};
    // The card takes colours and ranges but has no control type, so reading and setting it are
    // both refused as unsupported.
    EXPECT_EQ(card.getLEDControlType(type), -2);
    EXPECT_EQ(card.setLEDControlType(type), -2);
}

TEST_F(ControllerLightingTest, RealtekColourTriplesKeepRedGreenBlueOrder)
{
    Controller& box = open(kVX48G2, "G1");
    // Three different values, so exchanging any two components changes the bytes that are sent.
    int red = 255;
    int green = 0;
    int blue = 128;
    ASSERT_EQ(box.setLEDPatternColor(red, green, blue), 0);
    std::vector<Sim::Bytes> colours;
    for (const Sim::CallRecord& call : m_bench->callLog().records()) {
        if (call.callKind == "hid.write")
            colours.push_back(call.request);
    }
    // Exactly one write is expected, which also makes the index 0 below valid.
    ASSERT_EQ(colours.size(), 1u);
    // Fatal on purpose: the range taken below ends at offset 5 and would run past a shorter
    // request.
    ASSERT_GE(colours[0].size(), 5u);
    // The triple sits at offsets 2 to 4 of the request: 255, 0 and 128 appear as FF, 00 and 80.
    EXPECT_EQ(Sim::Bytes(colours[0].begin() + 2, colours[0].begin() + 5), (Sim::Bytes{0xFF, 0x00, 0x80}));
}

}  // namespace
