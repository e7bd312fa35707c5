/*
 * Drives the controller's camera parameter calls against a simulated camera and checks the decoded
 * values together with the exact transfers made. A getter writes a 32-byte request holding a
 * command and an item, then reads the reply. A setter makes the same query first, patches its
 * fields into the reply and writes that block back under another command, so bytes it does not own
 * survive. Starting the colour checker run is a plain write, and the noise reduction range is
 * answered without any transfer. Request and reply are separate transfers, so they must stay
 * paired when threads share one controller; the last test checks that.
 */
#include "CameraBench.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

using namespace KYTSDK::Device::Controller;
using KYTSDK::KYTDeviceControllerImpl;
using KYTSDK::KytResult;
using Bytes = CameraBench::Bytes;

namespace {

constexpr int kModel25 = 25;
constexpr int kKM89 = 33;
constexpr std::size_t kParameterBlockSize = 32;
// A query costs two transfers, each preceded by its own length query: the set names the item and
// the get fetches the reply.
const std::vector<std::string> kQueryThenRead = {"xu.length", "xu.set", "xu.length", "xu.get"};

Bytes request(std::uint8_t command, std::uint8_t item)
{
    Bytes block(kParameterBlockSize, 0);
    block[0] = command;
    block[1] = item;
    return block;
}

// Fills up to the full block size with zeros, so short literals compare equal to the whole blocks
// the bench records.
Bytes padded(Bytes bytes)
{
    bytes.resize(kParameterBlockSize, 0);
    return bytes;
}

// Flattens the rectangle so that it can be compared, and printed on failure, as a plain vector.
std::vector<int> valuesOf(const KYTSDK::KytRect& rect)
{
    return {rect.x, rect.y, rect.width, rect.height};
}

class CameraParameterTest : public ::testing::Test {
protected:
    CameraBench m_camera;
};

}  // namespace

TEST_F(CameraParameterTest, QueriesNameTheirItemThenDecodeTheReply)
{
    using Query = std::function<KytResult(KYTDeviceControllerImpl&, std::vector<int>&)>;
    struct Case {
        const char* name;
        int model;
        // Command and item joined by a slash: "3/5" is command 3, item 5. The bench keys its
        // answer by this text and the loop below parses the expected request out of it.
        std::string group;
        Bytes answer;
        Query run;
        std::vector<int> expected;
    };
    // Two rectangles packed as 12-bit values, six bytes each, starting at bytes 5 and 11. Two low
    // bytes are followed by a byte with both high nibbles, the first value's in the low half.
    // Bytes 11 to 13 are 0x23, 0x56, 0x41, giving x = 0x123 and y = 0x456; bytes 14 to 16 give
    // 0x789 and 0xABC the same way.
    const Bytes framing = {3, 4, 0, 0, 0, 0x10, 0x20, 0xA3, 0xFF, 0x00, 0x0F,
                           0x23, 0x56, 0x41, 0x89, 0xBC, 0xA7};
    const Case cases[] = {
        {"AI NR level", kModel25, "3/5", {3, 5, 7},
         [](auto& c, auto& out) {
             int level = -1;
             const KytResult result = c.getAINRLevel(level);
             out = {level};
             return result;
         },
         {7}},
        {"AWB parameters", kModel25, "3/3", {3, 3, 0x11, 0x22},
         [](auto& c, auto& out) {
             // The two values arrive in reverse order: byte 3 is the first and byte 2 the second,
             // so 0x11, 0x22 decodes to 0x22, 0x11.
             int first = -1;
             int second = -1;
             const KytResult result = c.getAWBParameters(first, second);
             out = {first, second};
             return result;
         },
         {0x22, 0x11}},
        {"last paused position", kModel25, "3/4", framing,
         [](auto& c, auto& out) {
             KYTSDK::KytRect rect;
             const KytResult result = c.getAutoFramingLastPausedPosition(rect);
             out = valuesOf(rect);
             return result;
         },
         {0x310, 0xA20, 0xFFF, 0x000}},
        {"framing position", kModel25, "3/4", framing,
         [](auto& c, auto& out) {
             KYTSDK::KytRect rect;
             const KytResult result = c.getAutoFramingPosition(rect);
             out = valuesOf(rect);
             return result;
         },
         {0x123, 0x456, 0x789, 0xABC}},
        {"white balance status, any non-zero is done", kKM89, "4/1", {2, 0x34, 0x12},
         [](auto& c, auto& out) {
             // Starts at the opposite of the expected status, so an output left untouched fails.
             // The value is little-endian in bytes 1 and 2: 0x34, 0x12 is 0x1234.
             KytWBStatus status = KYT_WB_STATUS_BUSY;
             int value = -1;
             const KytResult result = c.getWBStatus(status, value);
             out = {status, value};
             return result;
         },
         {1, 0x1234}},
        {"colour checker, only 1 is done", kKM89, "4/2", {2, 0x34, 0x12},
         [](auto& c, auto& out) {
             KytColorCheckerAWBStatus status = KYT_COLOR_CHECKER_AWB_DONE;
             // The value is expected to be 0 although the reply carries 0x1234: it is reported
             // only once the run is done, and the -1 here proves that the getter clears it.
             int value = -1;
             const KytResult result = c.getColorCheckerAWBStatus(status, value);
             out = {status, value};
             return result;
         },
         {0, 0}},
        {"colour checker done", kKM89, "4/2", {1, 0x34, 0x12},
         [](auto& c, auto& out) {
             KytColorCheckerAWBStatus status = KYT_COLOR_CHECKER_AWB_BUSY;
             int value = -1;
             const KytResult result = c.getColorCheckerAWBStatus(status, value);
             out = {status, value};
             return result;
         },
         {1, 0x1234}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        KYTDeviceControllerImpl& controller = m_camera.open(test.model);
        m_camera.setAnswer(test.group, test.answer);
        std::vector<int> values;
        ASSERT_EQ(test.run(controller, values), 0);
        EXPECT_EQ(values, test.expected);
        // Compares the whole list, so an extra or missing transfer fails as well as a wrong order.
        EXPECT_EQ(m_camera.traffic(26), kQueryThenRead);
        // The command is taken as a single digit before the slash; the item is everything after
        // it.
        const std::uint8_t command = static_cast<std::uint8_t>(std::stoi(test.group.substr(0, 1)));
        const std::uint8_t item = static_cast<std::uint8_t>(std::stoi(test.group.substr(2)));
        EXPECT_EQ(m_camera.writes(26), (std::vector<Bytes>{request(command, item)}));
    }
}

TEST_F(CameraParameterTest, SettersWriteTheirCommandIntoTheReplyTheyQueried)
{
    struct Case {
        const char* name;
        std::uint8_t item;
        Bytes reply;
        std::function<KytResult(KYTDeviceControllerImpl&)> run;
        Bytes command;
    };
    // The 0xEE markers lie outside the fields being set and must come back unchanged. Byte 0 turns
    // from the query's 3 into the write command, which differs by item: 6 for item 5, 4 for item 3
    // and 5 for item 4. The AWB pair is cut to low bytes and swapped, so 0x1AB, 0x2CD travels as
    // 0xCD, 0xAB.
    const Case cases[] = {
        // Only the low eight bits of the level travel: 300 is sent as 44.
        {"AI NR level", 5, padded({3, 5, 9, 0xEE}), [](auto& c) { return c.setAINRLevel(300); },
         padded({6, 5, 44, 0xEE})},
        {"AWB parameters", 3, padded({3, 3, 1, 2, 0xEE}), [](auto& c) { return c.setAWBParameters(0x1AB, 0x2CD); },
         padded({4, 3, 0xCD, 0xAB, 0xEE})},
        // The last paused position (bytes 5 to 10) goes back as read; bit 12 of 0x1123 is not sent.
        {"framing position", 4, padded({3, 4, 0xEE, 0, 0, 0xC0, 0x6C, 0x00, 0xA0, 0x2A, 0x35, 1, 2, 3, 4, 5, 6}),
         [](auto& c) { return c.setAutoFramingPosition(KYTSDK::KytRect{0x1123, 0x456, 0x789, 0xABC}); },
         padded({5, 4, 0xEE, 0, 0, 0xC0, 0x6C, 0x00, 0xA0, 0x2A, 0x35, 0x23, 0x56, 0x41, 0x89, 0xBC, 0xA7})},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        KYTDeviceControllerImpl& controller = m_camera.open(kModel25);
        m_camera.setAnswer("3/" + std::to_string(test.item), test.reply);
        ASSERT_EQ(test.run(controller), 0);
        // The final write follows the read directly, with no third length query.
        EXPECT_EQ(m_camera.traffic(26), (std::vector<std::string>{"xu.length", "xu.set", "xu.length", "xu.get",
                                                                   "xu.set"}));
        EXPECT_EQ(m_camera.writes(26), (std::vector<Bytes>{request(3, test.item), test.command}));
    }
}

TEST_F(CameraParameterTest, ThePositionSetReadsBackThroughTheDevice)
{
    KYTDeviceControllerImpl& controller = m_camera.open(kModel25);
    const KYTSDK::KytRect wanted{40, 30, 1600, 900};
    ASSERT_EQ(controller.setAutoFramingPosition(wanted), 0);
    KYTSDK::KytRect position;
    KYTSDK::KytRect lastPaused;
    ASSERT_EQ(controller.getAutoFramingPosition(position), 0);
    ASSERT_EQ(controller.getAutoFramingLastPausedPosition(lastPaused), 0);
    EXPECT_EQ(valuesOf(position), valuesOf(wanted));
    // Setting the position must not disturb the other rectangle in the same block; these are the
    // camera's own starting values.
    EXPECT_EQ(valuesOf(lastPaused), (std::vector<int>{192, 108, 1440, 810}));
}

TEST_F(CameraParameterTest, ColourCheckerRunSendsItsCommandWithoutReading)
{
    KYTDeviceControllerImpl& controller = m_camera.open(kKM89);
    ASSERT_EQ(controller.startColorCheckerAWB(), 0);
    EXPECT_EQ(m_camera.traffic(26), (std::vector<std::string>{"xu.length", "xu.set"}));
    EXPECT_EQ(m_camera.writes(26), (std::vector<Bytes>{request(5, 0)}));

    KytColorCheckerAWBStatus status = KYT_COLOR_CHECKER_AWB_BUSY;
    int value = 0;
    ASSERT_EQ(controller.getColorCheckerAWBStatus(status, value), 0);
    EXPECT_EQ(status, KYT_COLOR_CHECKER_AWB_DONE);
    EXPECT_EQ(value, 5240);
}

TEST_F(CameraParameterTest, TheNoiseReductionRangeNeedsNoDevice)
{
    KYTDeviceControllerImpl& controller = m_camera.open(kModel25);
    // With every transfer set to fail, a success below can only come from values the controller
    // holds itself.
    m_camera.faults().failAlways(Sim::FaultPlan::kAny, Sim::FaultPlan::kAny, Sim::Fault{});
    KYTSDK::KytSettingRange<int> range;
    ASSERT_EQ(controller.getAINRLevelRange(range), 0);
    EXPECT_EQ((std::vector<int>{range.minimum, range.maximum, range.defaultValue, range.step}),
              (std::vector<int>{0, 8, 5, 1}));
    EXPECT_EQ(m_camera.callCount(), 0u);

    KYTDeviceControllerImpl& webcam = m_camera.open(kKM89);
    EXPECT_EQ(webcam.getAINRLevelRange(range), -2);
    EXPECT_EQ(m_camera.lines().back(), CameraBench::warning("getAINRLevelRange", "Not supported."));
}

// Each query holds the controller for its request and its read, so a second thread's request
// never lands in between and every reply is the item its own request named.
TEST_F(CameraParameterTest, QueriesFromTwoThreadsGetTheirOwnReplies)
{
    KYTDeviceControllerImpl& controller = m_camera.open(kModel25);
    // Enough rounds to make the two threads overlap many times; a mixed-up pair would show as a
    // wrong level or wrong parameters.
    constexpr int kRounds = 5000;
    // Each counter is changed by one thread and read after both joins, so neither needs to be
    // atomic.
    int wrongLevels = 0;
    int wrongParameters = 0;
    std::thread levels([&] {
        for (int round = 0; round < kRounds; ++round) {
            int level = 0;
            if (controller.getAINRLevel(level) != 0 || level != 4)
                ++wrongLevels;
        }
    });
    std::thread parameters([&] {
        for (int round = 0; round < kRounds; ++round) {
            int first = 0;
            int second = 0;
            if (controller.getAWBParameters(first, second) != 0 || first != 0x80 || second != 0x40)
                ++wrongParameters;
        }
    });
    levels.join();
    parameters.join();
    EXPECT_EQ(wrongLevels, 0);
    EXPECT_EQ(wrongParameters, 0);
}
