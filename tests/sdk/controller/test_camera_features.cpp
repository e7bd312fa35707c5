/*
 * Drives KYTDeviceControllerImpl's camera features through a CameraBench and checks the
 * extension-unit blocks, result codes and log lines that come out. Most tests follow one path:
 * open a model, put known bytes into a block by selector, call a getter or setter, then compare
 * the decoded value or the recorded writes. The single-bit switches share one table, which gives
 * the block, byte and bit of the switch, while features with levels, several steps or model limits
 * have tables of their own. Blocks and faults are set after open(), since they act on the box that
 * open() put in place.
 */
#include "CameraBench.h"

#include <gtest/gtest.h>

#include <functional>

using namespace KYTSDK::Device::Controller;
using KYTSDK::KYTDeviceControllerImpl;
using KYTSDK::KytRect;
using KYTSDK::KytResult;
using Bytes = CameraBench::Bytes;

namespace {

// Model ids as CameraBench::open() takes them. Tests pick one by what it answers: 33 answers the
// white balance status query but refuses mirroring, 25 does the reverse, 26 refuses beamforming,
// and 32 accepts the KM87 noise reduction setter that 25 and 33 refuse.
constexpr int kModel25 = 25;
constexpr int kModel26 = 26;
constexpr int kKM87 = 32;
constexpr int kKM89 = 33;

using BitGetter = std::function<KytResult(KYTDeviceControllerImpl&, bool&)>;
using BitSetter = std::function<KytResult(KYTDeviceControllerImpl&, bool)>;

// One on/off switch and the place of its bit: the block's selector, the byte index in that block,
// and the bit counted from the least significant. Selector 21, byte 0, bit 4 is mask 0x10 in the
// first byte of block 21.
struct FeatureBitCase {
    const char* name;
    BitGetter get;  // empty for the switches whose getter lives elsewhere
    BitSetter set;
    int selector;
    std::size_t byte;
    unsigned bit;
};

// Wraps a setter member as a plain bool call. Value is deduced from the member's parameter, and
// the bool is converted to it at the call, so a setter whose parameter type takes no implicit bool
// fails to compile here and needs a wrapper of its own, as the framing status has.
template <typename Value>
BitSetter setterOf(KytResult (KYTDeviceControllerImpl::*set)(const Value&))
{
    return [set](KYTDeviceControllerImpl& controller, bool on) { return (controller.*set)(on); };
}

// The getter's out-parameter must be exactly bool&, because a reference to another type cannot
// bind to the caller's bool. Getters that report an enum need an adapter such as getFramingStatus.
BitGetter getterOf(KytResult (KYTDeviceControllerImpl::*get)(bool&))
{
    return [get](KYTDeviceControllerImpl& controller, bool& on) { return (controller.*get)(on); };
}

// Any value but 0 means running.
KytResult setFramingStatus(KYTDeviceControllerImpl& controller, bool on)
{
    // The 5 stands for an arbitrary non-zero status. The table still expects a change to bit 0 of
    // block 24 alone, so the number itself must not end up in the block.
    return controller.setAutoFramingStatus(static_cast<KytAFStatus>(on ? 5 : 0));
}

// Adapts the enum getter to the bool form of the table. The status starts as paused, so a getter
// that returns without setting it yields false. A status other than running also counts as false,
// and the result code is passed on unchanged.
KytResult getFramingStatus(KYTDeviceControllerImpl& controller, bool& on)
{
    KytAFStatus status = KYT_AF_STATUS_PAUSED;
    const KytResult result = controller.getAutoFramingStatus(status);
    on = status == KYT_AF_STATUS_RUNNING;
    return result;
}

// The table is built on the first call and shared by reference afterwards. Selector 21 holds nine
// of the switches in bytes 0 and 4, so blocks used with it need at least five bytes; the framing
// status sits apart in selector 24. A row with {} as getter has an empty function, which must be
// tested before it is called.
const std::vector<FeatureBitCase>& featureBits()
{
    using C = KYTDeviceControllerImpl;
    static const std::vector<FeatureBitCase> cases = {
        {"3DNR", getterOf(&C::get3DNRMode), setterOf(&C::set3DNRMode), 21, 0, 4},
        {"face auto focus", getterOf(&C::getFaceAutoFocusMode), setterOf(&C::setFaceAutoFocusMode), 21, 0, 3},
        {"HDR", {}, setterOf(&C::setHDRMode), 21, 0, 5},
        {"auto framing", getterOf(&C::getAutoFramingMode), setterOf(&C::setAutoFramingMode), 21, 0, 6},
        {"auto framing OSD", getterOf(&C::getAutoFramingOSDMode), setterOf(&C::setAutoFramingOSDMode), 21, 0, 2},
        {"active noise reduction", {}, setterOf(&C::setActiveNoiseReductionMode), 21, 4, 1},
        {"horizontal mirror", getterOf(&C::getHorizontalMirrorMode), setterOf(&C::setHorizontalMirrorMode), 21, 4, 4},
        {"vertical mirror", getterOf(&C::getVerticalMirrorMode), setterOf(&C::setVerticalMirrorMode), 21, 4, 5},
        {"beamforming", getterOf(&C::getBeamformingMode), setterOf(&C::setBeamformingMode), 21, 4, 7},
        {"auto framing status", getFramingStatus, setFramingStatus, 24, 0, 0},
    };
    return cases;
}

// Gives a copy of the block with one bit forced on or off; the argument is taken by value, so the
// caller's block stays as it was. With first byte 0xA5 and bit 4, on gives 0xB5 and off gives 0xA5
// again. The byte index is not checked, so it must lie inside the block.
Bytes withBit(Bytes block, std::size_t byte, unsigned bit, bool on)
{
    const auto mask = static_cast<std::uint8_t>(1U << bit);
    // The bit operators promote to int, and ~mask then has its high bits set, so the result is
    // cast back to a byte.
    block[byte] = static_cast<std::uint8_t>(on ? block[byte] | mask : block[byte] & ~mask);
    return block;
}

// gtest builds a new fixture for each test, so no bench state passes between tests. Inside one
// test the bench is shared by the table rows, which is why loops reopen the model, count from a
// starting point or clear faults.
class CameraFeatureTest : public ::testing::Test {
protected:
    CameraBench m_camera;
};

}  // namespace

// Sets the wanted bit against the opposite background: for 3DNR, on is 0x10 among zeros and off is
// 0xEF among ones. A getter that looks at a neighbouring bit or at the whole byte gets at least
// one of the two wrong. The controller stays open while the block changes, so a value cached from
// an earlier read would fail too.
TEST_F(CameraFeatureTest, GettersReadTheirBitAlone)
{
    KYTDeviceControllerImpl& controller = m_camera.open(kModel25);
    for (const FeatureBitCase& feature : featureBits()) {
        if (!feature.get)
            continue;
        SCOPED_TRACE(feature.name);
        const Bytes zeros(8, 0x00);
        const Bytes ones(8, 0xFF);
        for (const bool on : {true, false}) {
            m_camera.setBlock(feature.selector, withBit(on ? zeros : ones, feature.byte, feature.bit, on));
            // Starts as the wrong answer, so a getter that returns 0 without storing a value is
            // caught.
            bool value = !on;
            EXPECT_EQ(feature.get(controller, value), 0);
            EXPECT_EQ(value, on);
        }
    }
}

TEST_F(CameraFeatureTest, SettersWriteTheWholeBlockWithOnlyTheirBitChanged)
{
    KYTDeviceControllerImpl& controller = m_camera.open(kModel25);
    // Mixed bits in each byte make a lost or cleared neighbour visible. Some switches are already
    // on here: HDR's bit 5 is set in 0xA5, so its first on-write equals the original and must
    // still be sent.
    const Bytes original = {0xA5, 0x5A, 0xC3, 0x02, 0x3C, 0x11, 0x22, 0x33};
    for (const FeatureBitCase& feature : featureBits()) {
        SCOPED_TRACE(feature.name);
        // Rows share selector 21 and its writes add up over the loop, so each row looks only at
        // what came after this count.
        const std::size_t before = m_camera.writes(feature.selector).size();
        m_camera.setBlock(feature.selector, original);
        ASSERT_EQ(feature.set(controller, true), 0);
        const Bytes on = withBit(original, feature.byte, feature.bit, true);
        // No shortcut: the same value goes to the device again.
        ASSERT_EQ(feature.set(controller, true), 0);
        ASSERT_EQ(feature.set(controller, false), 0);
        const Bytes off = withBit(original, feature.byte, feature.bit, false);
        const std::vector<Bytes> writes = m_camera.writes(feature.selector);
        // This has to stop the test on a mismatch, since the next lines index up to before + 2.
        // For 3DNR the three first bytes are 0xB5, 0xB5 and 0xA5.
        ASSERT_EQ(writes.size(), before + 3);
        EXPECT_EQ(writes[before], on);
        EXPECT_EQ(writes[before + 1], on);
        EXPECT_EQ(writes[before + 2], off);
    }
}

TEST_F(CameraFeatureTest, HdrModeKeepsTheOtherBitsOfItsByte)
{
    KYTDeviceControllerImpl& controller = m_camera.open(kKM89);
    // Five bytes reach just as far as byte 4, the last one the switches use. Turning on bit 5
    // makes 0x41 into 0x61, and turning it off gives 0x41 back, with bits 0 and 6 kept.
    m_camera.setBlock(21, {0x41, 1, 2, 3, 4});
    ASSERT_EQ(controller.setHDRMode(true), 0);
    EXPECT_EQ(m_camera.blockData(21), (Bytes{0x61, 1, 2, 3, 4}));
    ASSERT_EQ(controller.setHDRMode(false), 0);
    EXPECT_EQ(m_camera.blockData(21), (Bytes{0x41, 1, 2, 3, 4}));
}

// Runs operations on models that have or lack the feature. Result 0 means the model carried it out
// and -2 means it refused; the values read are not looked at.
TEST_F(CameraFeatureTest, EachModelAnswersOnlyForItsFeatures)
{
    using Operation = std::function<KytResult(KYTDeviceControllerImpl&)>;
    // Targets for the getters below. The lambdas hold them by reference, so they must be declared
    // before the table and outlive it.
    bool on = false;
    int first = 0;
    int second = 0;
    KytRect rect;
    KytTZ74Status tz74;
    KytWBStatus wb = KYT_WB_STATUS_BUSY;
    KytColorCheckerAWBStatus checker = KYT_COLOR_CHECKER_AWB_BUSY;
    KytKM87NR km87{};
    struct Case {
        int model;
        const char* name;
        Operation run;
        KytResult expected;
    };
    const Case cases[] = {
        {kModel26, "beamforming read", [&](auto& c) { return c.getBeamformingMode(on); }, -2},
        {kModel26, "beamforming write", [&](auto& c) { return c.setBeamformingMode(true); }, -2},
        {kModel26, "horizontal mirror", [&](auto& c) { return c.getHorizontalMirrorMode(on); }, 0},
        {kModel26, "vertical mirror", [&](auto& c) { return c.setVerticalMirrorMode(true); }, 0},
        {kModel25, "beamforming", [&](auto& c) { return c.setBeamformingMode(true); }, 0},
        {kKM89, "auto framing", [&](auto& c) { return c.getAutoFramingMode(on); }, 0},
        {kKM89, "3DNR", [&](auto& c) { return c.set3DNRMode(true); }, 0},
        {kKM89, "face auto focus", [&](auto& c) { return c.getFaceAutoFocusMode(on); }, 0},
        {kKM89, "mirror", [&](auto& c) { return c.setHorizontalMirrorMode(true); }, -2},
        {kKM89, "AWB", [&](auto& c) { return c.getAWBParameters(first, second); }, -2},
        {kKM89, "AI NR", [&](auto& c) { return c.setAINRLevel(3); }, -2},
        {kKM89, "framing position", [&](auto& c) { return c.getAutoFramingPosition(rect); }, -2},
        {kKM89, "TZ74", [&](auto& c) { return c.getTZ74Status(tz74); }, -2},
        {kKM89, "white balance status", [&](auto& c) { return c.getWBStatus(wb, first); }, 0},
        {kKM89, "colour checker status", [&](auto& c) { return c.getColorCheckerAWBStatus(checker, first); }, 0},
        {kModel25, "white balance status", [&](auto& c) { return c.getWBStatus(wb, first); }, -2},
        {kModel25, "colour checker run", [&](auto& c) { return c.startColorCheckerAWB(); }, -2},
        {kModel25, "KM87 noise reduction", [&](auto& c) { return c.getKM87NoiseReductionMode(km87); }, -2},
        {kKM89, "KM87 noise reduction", [&](auto& c) { return c.setKM87NoiseReductionMode(KytKM87NR(2)); }, -2},
        {kKM87, "KM87 noise reduction", [&](auto& c) { return c.setKM87NoiseReductionMode(KytKM87NR(2)); }, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::to_string(test.model) + " " + test.name);
        KYTDeviceControllerImpl& controller = m_camera.open(test.model);
        EXPECT_EQ(test.run(controller), test.expected);
        // A refusal has to come before anything is written, though reads are not ruled out. Rows
        // that succeed in writing stand before rows that must show no write, so this relies on
        // open() starting from an empty record.
        if (test.expected == -2) {
            EXPECT_TRUE(m_camera.calls("xu.set").empty());
        }
    }
}

// Checks both the result and the exact log lines of a failing call. A closed device gives -12, a
// feature the model lacks gives -2, and a failed transfer gives -13. The closed check comes first:
// beamforming on model 33 gives -12 when closed, not -2.
TEST_F(CameraFeatureTest, FailuresComeBackWithTheTextOfTheStepThatFailed)
{
    bool on = false;
    int level = 0;
    using Operation = std::function<KytResult(KYTDeviceControllerImpl&)>;
    struct Case {
        const char* name;
        int model;
        std::function<void(CameraBench&)> arrange;
        const char* function;
        Operation run;
        KytResult expected;
        std::vector<CameraBench::Record> lines;
    };
    const auto closed = [](CameraBench& camera) { camera.controller().closeDevice(); };
    // Arms a fault for one numbered call of a kind, so a row can break a chosen step: for
    // setAINRLevel, xu.set 1 is the query write and xu.set 2 the command write. The serial is read
    // when the row is arranged, after open(), because it belongs to the box then in use.
    const auto failNext = [](const char* kind, int call) {
        return [kind, call](CameraBench& camera) {
            camera.faults().failCall(camera.serial(), kind, call, Sim::Fault{});
        };
    };
    const auto noChange = [](CameraBench&) {};
    using C = CameraBench;
    // A failure inside getExtension leaves two lines, its own and then the caller's, while a
    // failed write leaves just the caller's. A failed size query gives -13 with no line at all, so
    // its empty list is a real expectation.
    const Case cases[] = {
        {"closed, bit setter", kModel25, closed, "set3DNRMode", [](auto& c) { return c.set3DNRMode(true); }, -12,
         {C::warning("set3DNRMode", "Device is not opened")}},
        {"closed, feature the model lacks", kKM89, closed, "getBeamformingMode",
         [&](auto& c) { return c.getBeamformingMode(on); }, -12, {C::warning("getBeamformingMode", "Device is not opened")}},
        {"closed, query", kModel25, closed, "getAINRLevel", [&](auto& c) { return c.getAINRLevel(level); }, -12,
         {C::warning("getAINRLevel", "Device is not opened")}},
        {"gate through the read", kModel26, noChange, "setBeamformingMode",
         [](auto& c) { return c.setBeamformingMode(true); }, -2,
         {C::debug("getExtension", "Not supported."), C::warning("setBeamformingMode", "Failed to get extension.")}},
        {"explicit gate", kKM89, noChange, "setAWBParameters", [](auto& c) { return c.setAWBParameters(1, 2); }, -2,
         {C::warning("setAWBParameters", "Not supported.")}},
        {"block read fails", kModel25, failNext("xu.get", 1), "setVerticalMirrorMode",
         [](auto& c) { return c.setVerticalMirrorMode(true); }, -13,
         {C::warning("getExtension", "Failed to get extension value."),
          C::warning("setVerticalMirrorMode", "Failed to get extension.")}},
        {"block write fails", kModel25, failNext("xu.set", 1), "setAutoFramingMode",
         [](auto& c) { return c.setAutoFramingMode(true); }, -13,
         {C::warning("setAutoFramingMode", "Failed to set auto framing mode.")}},
        {"bit write fails, noise reduction", kModel25, failNext("xu.set", 1), "setActiveNoiseReductionMode",
         [](auto& c) { return c.setActiveNoiseReductionMode(true); }, -13,
         {C::warning("setActiveNoiseReductionMode", "Failed to set active noise reduction mode.")}},
        {"bit write fails, vertical mirror", kModel25, failNext("xu.set", 1), "setVerticalMirrorMode",
         [](auto& c) { return c.setVerticalMirrorMode(true); }, -13,
         {C::warning("setVerticalMirrorMode", "Failed to set vertical mirror mode.")}},
        {"bit write fails, framing status", kModel25, failNext("xu.set", 1), "setAutoFramingStatus",
         [](auto& c) { return c.setAutoFramingStatus(KYT_AF_STATUS_RUNNING); }, -13,
         {C::warning("setAutoFramingStatus", "Failed to set auto framing mode status.")}},
        {"query write fails, framing position", kModel25, failNext("xu.set", 1), "setAutoFramingPosition",
         [](auto& c) { return c.setAutoFramingPosition(KytRect{}); }, -13,
         {C::warning("setAutoFramingPosition", "Failed to set Auto framing query flag")}},
        {"command write fails, framing position", kModel25, failNext("xu.set", 2), "setAutoFramingPosition",
         [](auto& c) { return c.setAutoFramingPosition(KytRect{}); }, -13,
         {C::warning("setAutoFramingPosition", "Failed to set auto framing parameters.")}},
        {"query write fails, noise reduction level", kModel25, failNext("xu.set", 1), "setAINRLevel",
         [](auto& c) { return c.setAINRLevel(3); }, -13, {C::warning("setAINRLevel", "Failed to set AINR query flag")}},
        {"query write fails", kModel25, failNext("xu.set", 1), "setAWBParameters",
         [](auto& c) { return c.setAWBParameters(1, 2); }, -13,
         {C::warning("setAWBParameters", "Failed to set AWB query flag")}},
        {"reply read fails", kModel25, failNext("xu.get", 1), "getAINRLevel",
         [&](auto& c) { return c.getAINRLevel(level); }, -13,
         {C::warning("getExtension", "Failed to get extension value."),
          C::warning("getAINRLevel", "Failed to get extension.")}},
        {"command write fails", kModel25, failNext("xu.set", 2), "setAINRLevel",
         [](auto& c) { return c.setAINRLevel(3); }, -13, {C::warning("setAINRLevel", "Failed to set AI NR level.")}},
        {"calibration start fails", kKM89, failNext("xu.set", 1), "startColorCheckerAWB",
         [](auto& c) { return c.startColorCheckerAWB(); }, -13, {C::warning("startColorCheckerAWB", "Failed to set xu")}},
        {"size query fails", kModel25, failNext("xu.length", 1), "setAutoFramingPosition",
         [](auto& c) { return c.setAutoFramingPosition(KytRect{}); }, -13, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        KYTDeviceControllerImpl& controller = m_camera.open(test.model);
        test.arrange(m_camera);
        // Taken after arrange, so lines logged by opening or closing the device do not count as
        // the operation's own.
        const std::size_t linesBefore = m_camera.lines().size();
        EXPECT_EQ(test.run(controller), test.expected);
        const std::vector<CameraBench::Record> all = m_camera.lines();
        // Compares the whole tail, so an extra, missing or reordered line fails as well as a wrong
        // text.
        EXPECT_EQ(std::vector<CameraBench::Record>(all.begin() + static_cast<long>(linesBefore), all.end()), test.lines);
        // A fault that did not fire would otherwise stay armed for the next row.
        m_camera.faults().clear();
    }
}

// Each setter or getter needs a block that reaches the last byte it uses: the mirror and
// beamforming bits are in byte 4, so 5 bytes are needed, while sensitivity is in byte 3 and needs
// 4. Rows stop one byte short of that limit to pin it down.
TEST_F(CameraFeatureTest, ShortBlocksAreRefusedWithNothingWritten)
{
    bool on = false;
    KytTZ74Status tz74;
    using Operation = std::function<KytResult(KYTDeviceControllerImpl&)>;
    struct Case {
        const char* function;
        int model;
        int selector;
        Bytes block;
        Operation run;
        const char* text;
    };
    // The size needed goes with the operation, not just the selector: block 26 must have 17 bytes
    // for the framing position on model 25, but 2 for the colour checker on model 33.
    const Case cases[] = {
        {"setBeamformingMode", kModel25, 21, {0, 0, 0, 0}, [](auto& c) { return c.setBeamformingMode(true); },
         "Extension block is too short. [Selector: 21, Size: 4, Needed: 5]"},
        {"getVerticalMirrorMode", kModel25, 21, {0, 0, 0, 0}, [&](auto& c) { return c.getVerticalMirrorMode(on); },
         "Extension block is too short. [Selector: 21, Size: 4, Needed: 5]"},
        {"setAutoFramingSensitivity", kModel25, 21, {0x40, 0, 0},
         [](auto& c) { return c.setAutoFramingSensitivity(KytAFSensitivity(1)); },
         "Extension block is too short. [Selector: 21, Size: 3, Needed: 4]"},
        {"getTZ74Status", kModel25, 30, Bytes(13, 0), [&](auto& c) { return c.getTZ74Status(tz74); },
         "Extension block is too short. [Selector: 30, Size: 13, Needed: 14]"},
        {"setAutoFramingPosition", kModel25, 26, Bytes(16, 0), [](auto& c) { return c.setAutoFramingPosition(KytRect{}); },
         "Extension block is too short. [Selector: 26, Size: 16, Needed: 17]"},
        {"startColorCheckerAWB", kKM89, 26, Bytes(1, 0), [](auto& c) { return c.startColorCheckerAWB(); },
         "Extension block is too short. [Selector: 26, Size: 1, Needed: 2]"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.function);
        KYTDeviceControllerImpl& controller = m_camera.open(test.model);
        m_camera.setBlock(test.selector, test.block);
        EXPECT_EQ(test.run(controller), -13);
        EXPECT_TRUE(m_camera.writes(test.selector).empty());
        // Looks at the last line alone, so lines logged earlier, for instance while opening, do
        // not matter here.
        EXPECT_EQ(m_camera.lines().back(), CameraBench::warning(test.function, test.text));
    }
}

TEST_F(CameraFeatureTest, SensitivityReadsAboveFourAsTheHighestLevel)
{
    KYTDeviceControllerImpl& controller = m_camera.open(kModel25);
    // Pairs of stored byte and level read, where the level is byte 3 of block 21. Levels 0 to 4
    // come through as they are, and 5 and above all read as 5, so 7 and 0xFF cannot be told apart
    // by the caller.
    const std::pair<std::uint8_t, int> cases[] = {{0, 0}, {2, 2}, {4, 4}, {5, 5}, {7, 5}, {0xFF, 5}};
    for (const auto& [byte, expected] : cases) {
        SCOPED_TRACE(static_cast<int>(byte));
        m_camera.setBlock(21, {0, 0, 0, byte, 0});
        KytAFSensitivity sensitivity{};
        ASSERT_EQ(controller.getAutoFramingSensitivity(sensitivity), 0);
        EXPECT_EQ(sensitivity, expected);
    }
}

// A level from 0 to 5 replaces byte 3 and the other four bytes go back as read: level 4 turns 2
// into 4. An out-of-range level such as 7 or -1 still returns 0 and still causes a write, so
// success does not prove that the level changed.
TEST_F(CameraFeatureTest, SensitivitySetterKeepsTheLevelsItCannotSend)
{
    struct Case {
        int model;
        int value;
        KytResult expected;
        // Blocks expected in order of writing. An empty list means nothing may be sent, which
        // differs from the rows that send the block back unchanged.
        std::vector<Bytes> writes;
    };
    const Bytes block = {0x40, 9, 9, 2, 0x80};
    const Case cases[] = {
        {kModel25, 4, 0, {{0x40, 9, 9, 4, 0x80}}},
        {kModel26, 5, 0, {{0x40, 9, 9, 5, 0x80}}},
        {kKM89, 1, 0, {{0x40, 9, 9, 1, 0x80}}},
        // Outside 0 to 5: the block goes back as read.
        {kModel25, 7, 0, {block}},
        {kKM89, -1, 0, {block}},
        // Levels above 2 need the TZ74 accessory.
        {kKM89, 4, -10, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::to_string(test.model) + " level " + std::to_string(test.value));
        KYTDeviceControllerImpl& controller = m_camera.open(test.model);
        m_camera.setBlock(21, block);
        EXPECT_EQ(controller.setAutoFramingSensitivity(static_cast<KytAFSensitivity>(test.value)), test.expected);
        EXPECT_EQ(m_camera.writes(21), test.writes);
        // Holds for the refused level too: the size query must already have gone out when -10 is
        // returned.
        EXPECT_EQ(m_camera.traffic(21).front(), "xu.length") << "the block is read before the level is judged";
        if (test.expected == -10) {
            EXPECT_EQ(m_camera.lines().back(),
                      CameraBench::warning("setAutoFramingSensitivity", "Sensitivity is not supported"));
        }
    }
}

// The mode is byte 0 of block 14, and codes above 3 count as 3 in both directions: a stored 9
// reads as 3, and setting 9 writes 3. The second byte, 0x55, must survive each write.
TEST_F(CameraFeatureTest, KM87NoiseReductionMapsHighCodesToHigh)
{
    KYTDeviceControllerImpl& controller = m_camera.open(kKM87);
    const std::pair<std::uint8_t, int> reads[] = {{0, 0}, {2, 2}, {3, 3}, {9, 3}};
    for (const auto& [byte, expected] : reads) {
        m_camera.setBlock(14, {byte, 0x55});
        KytKM87NR mode{};
        ASSERT_EQ(controller.getKM87NoiseReductionMode(mode), 0);
        EXPECT_EQ(mode, expected) << static_cast<int>(byte);
    }

    m_camera.setBlock(14, {0, 0x55});
    ASSERT_EQ(controller.setKM87NoiseReductionMode(KytKM87NR(9)), 0);
    ASSERT_EQ(controller.setKM87NoiseReductionMode(KytKM87NR(1)), 0);
    // Already low: read, nothing written.
    ASSERT_EQ(controller.setKM87NoiseReductionMode(KytKM87NR(1)), 0);
    // Three setter calls leave two writes, because the last asks for the mode already stored. The
    // on/off switches differ: they write even when nothing changes. The blocks placed with
    // setBlock are not in this list.
    EXPECT_EQ(m_camera.writes(14), (std::vector<Bytes>{{3, 0x55}, {1, 0x55}}));
}

// The first read uses the block the bench box starts with, since none is set before it, so the
// expected readings depend on that starting state.
TEST_F(CameraFeatureTest, TZ74StatusDecodesReadingsFlagsAndVideo)
{
    KYTDeviceControllerImpl& controller = m_camera.open(kModel26);
    KytTZ74Status status;
    ASSERT_EQ(controller.getTZ74Status(status), 0);
    EXPECT_EQ(std::vector<int>(std::begin(status.values), std::end(status.values)),
              (std::vector<int>{0x123, 0x245, 0x367, 0x489, 0x5AB, 0x6CD, 0x7EF, 0x801}));
    EXPECT_TRUE(status.stateBit4);
    EXPECT_EQ(status.stateBit5, 0);
    EXPECT_TRUE(status.videoValid);
    EXPECT_EQ(status.videoFormat, KYTSDK::KYT_VIDEO_FORMAT_YUY2);
    EXPECT_EQ(status.resolution, KYTSDK::KytResolution(1920, 1080));
    EXPECT_EQ(status.frameRate, KYTSDK::KytFrameRate(30, 1));

    Bytes block(14, 0);
    // 0x30 sets bits 4 and 5 of the state byte and nothing else, so both flags read as set while
    // the video counts as not valid.
    block[12] = 0x30;
    m_camera.setBlock(30, block);
    ASSERT_EQ(controller.getTZ74Status(status), 0);
    EXPECT_TRUE(status.stateBit4);
    EXPECT_EQ(status.stateBit5, 1);
    // The status object still holds YUY2, 1920x1080 and 30/1 from the first read. Without valid
    // video the getter must overwrite them with unknown, 0x0 and 0/1, or a caller reusing the
    // object would see stale video.
    EXPECT_FALSE(status.videoValid);
    EXPECT_EQ(status.videoFormat, KYTSDK::KYT_VIDEO_FORMAT_UNKNOWN);
    EXPECT_EQ(status.resolution, KYTSDK::KytResolution(0, 0));
    EXPECT_EQ(status.frameRate, KYTSDK::KytFrameRate(0, 1));
}

// Unlike the case without valid video, an unknown code in a valid one leaves its field alone, so
// callers see whatever they put there. The three state bytes all have bit 3 set, which 0x30 in the
// test above has clear.
TEST_F(CameraFeatureTest, TZ74VideoCodesItDoesNotKnowLeaveTheFieldsAsTheyWere)
{
    KYTDeviceControllerImpl& controller = m_camera.open(kModel25);
    struct Case {
        std::uint8_t state;
        std::uint8_t video;
        KYTSDK::KytVideoFormat format;
        KYTSDK::KytResolution resolution;
        KYTSDK::KytFrameRate frameRate;
    };
    // 7x7 and 7/7 differ from the decoded values in the other rows, so a field left alone can be
    // told from one that was written.
    const KYTSDK::KytResolution previousResolution(7, 7);
    const KYTSDK::KytFrameRate previousRate(7, 7);
    // In the second row the rate becomes 0/1, which is a decoded value and not an untouched field.
    // In the last row neither byte gives a known format, size or rate, so the three values filled
    // in beforehand must come back.
    const Case cases[] = {
        {0x09, 0x88, KYTSDK::KYT_VIDEO_FORMAT_JPEG, {2560, 1440}, {60, 1}},
        {0x0A, 0xB0, KYTSDK::KYT_VIDEO_FORMAT_NV12, {960, 540}, {0, 1}},
        {0x0F, 0xC9, KYTSDK::KYT_VIDEO_FORMAT_RGB, previousResolution, previousRate},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.state));
        Bytes block(14, 0);
        block[12] = test.state;
        block[13] = test.video;
        m_camera.setBlock(30, block);
        KytTZ74Status status;
        // The prefilled RGB matches the last row's expectation alone; the first two rows must
        // replace it with JPEG and NV12.
        status.videoFormat = KYTSDK::KYT_VIDEO_FORMAT_RGB;
        status.resolution = previousResolution;
        status.frameRate = previousRate;
        ASSERT_EQ(controller.getTZ74Status(status), 0);
        EXPECT_TRUE(status.videoValid);
        EXPECT_EQ(status.videoFormat, test.format);
        EXPECT_EQ(status.resolution, test.resolution);
        EXPECT_EQ(status.frameRate, test.frameRate);
    }
}
