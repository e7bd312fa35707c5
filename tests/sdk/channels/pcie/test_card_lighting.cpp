/*
 * Drives the card controller's LED calls against a bench card and checks both the property writes
 * it sends and the values it returns. Opening a card loads its colour and speed into the
 * controller's cache, and later colour, speed and brightness calls build their writes from that
 * cache. Such a call writes colour and speed singly and as a pair, then reads the card's pattern
 * and writes it again in both forms. The checks read the bench's call log, which is empty after
 * the fixture's open and is cleared between steps where older writes would blur the result.
 */
#include "CardFixture.h"

#include <climits>

using namespace CardTest;
using KYTSDK::Device::Controller::KytLEDPattern;

namespace {

class CardLightingTest : public CardFixture {
protected:
    // The colour-and-speed bytes of the last single and pair writes.
    void expectColourWrites(const Buffer& values)
    {
        // Only the newest write of each kind is compared, so clear the log first where an earlier
        // identical write could satisfy the check.
        std::vector<Sim::CardPropertyCall> single;
        std::vector<Sim::CardPropertyCall> pair;
        for (const Sim::CardPropertyCall& call : sets()) {
            if (call.set == kLightingSet && call.id == 8)
                single.push_back(call);
            if (call.set == kLightingSet && call.id == 9)
                pair.push_back(call);
        }
        // A failed ASSERT leaves this helper but not the calling test. It guards the back() calls
        // below, which are undefined on an empty vector.
        ASSERT_FALSE(single.empty());
        ASSERT_FALSE(pair.empty());
        // The pair write carries the same four bytes twice: {200, 100, 50, 6} is expected as 200,
        // 100, 50, 6, 200, 100, 50, 6.
        Buffer twice = values;
        twice.insert(twice.end(), values.begin(), values.end());
        EXPECT_EQ(single.back().value, prefixed(32, values));
        EXPECT_EQ(pair.back().value, prefixed(32, twice));
    }

    // Keeps the ids in call order, so {0, 1} means the single pattern write came before the pair
    // write.
    std::vector<std::uint32_t> patternWrites() const
    {
        std::vector<std::uint32_t> ids;
        for (const Sim::CardPropertyCall& call : sets()) {
            if (call.set == kLightingSet && call.id <= 1)
                ids.push_back(call.id);
        }
        return ids;
    }
};

}  // namespace

TEST_F(CardLightingTest, PatternCodesBothWays)
{
    struct Case {
        int pattern;
        std::uint8_t code;
    };
    const Case cases[] = {{11, 0xF0}, {14, 0xF1}, {15, 0xF2}, {19, 0xF3}, {24, 0xF6}, {30, 0xF4}, {31, 0xF5}, {32, 0x0C}};
    open("VX16D");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.pattern);
        m_bench->callLog().clear();
        ASSERT_EQ(m_controller->setLEDPattern(KytLEDPattern(test.pattern)), 0);
        const auto writes = sets();
        ASSERT_EQ(writes.size(), 2u);
        EXPECT_EQ(writes[0].id, 0u);
        EXPECT_EQ(writes[0].value, prefixed(32, {test.code, 0, 0, 0}));
        EXPECT_EQ(writes[1].id, 1u);
        EXPECT_EQ(writes[1].value, prefixed(32, {test.code, 0, 0, 0, test.code, 0, 0, 0}));

        // Starts from a value outside the table, so the read has to replace it: pattern 15 went
        // out as 0xF2 and must come back as 15.
        KytLEDPattern read = KytLEDPattern(0);
        ASSERT_EQ(m_controller->getLEDPattern(read), 0);
        EXPECT_EQ(read, test.pattern);
    }
}

TEST_F(CardLightingTest, UnknownPatternsAndCodesFallBackToOff)
{
    open("VX18");
    // Pattern 20 has no code of its own and goes out as 0xF0, the code of pattern 11.
    ASSERT_EQ(m_controller->setLEDPattern(KytLEDPattern(20)), 0);
    EXPECT_EQ(sets()[0].value, prefixed(32, {0xF0}));
    EXPECT_EQ(sets()[1].value, prefixed(32, {0xF0, 0, 0, 0, 0xF0}));

    // Puts an unmapped code straight into the card's state, so the read direction is tested apart
    // from the write.
    m_bench->device(kSerial)->updateState([](nlohmann::json& card) { card["lighting"]["cardPattern"] = 0x42; });
    KytLEDPattern read = KytLEDPattern(0);
    ASSERT_EQ(m_controller->getLEDPattern(read), 0);
    EXPECT_EQ(read, KYTSDK::Device::Controller::KYT_LED_PATTERN_OFF);
}

TEST_F(CardLightingTest, SupportedPatternsAndCapabilities)
{
    for (const char* model : {"VX18", "VX16D"}) {
        SCOPED_TRACE(model);
        m_bench->unplug(kSerial);
        open(model);
        KYTSDK::KytList<KytLEDPattern> patterns;
        // The list is appended to, not replaced, which is why this entry leads the expected
        // result.
        patterns.pushBack(KytLEDPattern(1));
        ASSERT_EQ(m_controller->getSupportedLEDPattern(patterns), 0);
        std::vector<int> listed;
        for (std::uint64_t index = 0; index < patterns.size(); ++index)
            listed.push_back(patterns.at(index));
        std::vector<int> expected = {1, 11, 14, 15, 19, 24, 30, 31};
        // Pattern 32 is listed for the VX18 alone, although the VX16D accepts it in
        // PatternCodesBothWays.
        if (std::string(model) == "VX18")
            expected.push_back(32);
        EXPECT_EQ(listed, expected);
    }

    struct Case {
        int pattern;
        bool flags[4];
    };
    const Case cases[] = {{14, {true, false, true, false}}, {15, {true, true, true, false}},
                          {30, {true, true, true, false}},  {19, {false, true, false, false}},
                          {24, {false, true, false, false}}, {31, {false, true, false, false}},
                          {11, {false, false, false, false}}, {32, {false, false, false, false}}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.pattern);
        // All start as true, so each expected false must have been written by the call.
        bool flags[4] = {true, true, true, true};
        ASSERT_EQ(m_controller->getLEDPatternCapability(KytLEDPattern(test.pattern), flags[0], flags[1], flags[2], flags[3]),
                  0);
        EXPECT_EQ(std::vector<bool>(flags, flags + 4), std::vector<bool>(test.flags, test.flags + 4));
    }
    int range[3] = {};
    ASSERT_EQ(m_controller->getLEDPatternSpeedRange(range[0], range[1], range[2]), 0);
    EXPECT_EQ(std::vector<int>(range, range + 3), (std::vector<int>{0, 9, 1}));
    ASSERT_EQ(m_controller->getLEDPatternBrightnessRange(range[0], range[1], range[2]), 0);
    EXPECT_EQ(std::vector<int>(range, range + 3), (std::vector<int>{1, 255, 1}));
    // Lists, capabilities and ranges are answered without reaching the card.
    EXPECT_TRUE(m_bench->callLog().records().empty());
}

TEST_F(CardLightingTest, ColourChangeKeepsTheSpeedAndReappliesThePattern)
{
    open("VX18", {{"lighting", {{"colour", "#102030"}, {"speed", 6}, {"cardPattern", 0xF2}}}});
    int red = 200;
    int green = 100;
    int blue = 50;

    ASSERT_EQ(m_controller->setLEDPatternColor(red, green, blue), 0);

    // The 6 is the card's own speed from the open, sent back as it was and not reversed.
    expectColourWrites({200, 100, 50, 6});
    EXPECT_EQ(patternWrites(), (std::vector<std::uint32_t>{0, 1}));
    // The pattern goes out last, with the 0xF2 the card already had.
    EXPECT_EQ(sets().back().value, prefixed(32, {0xF2, 0, 0, 0, 0xF2}));
    EXPECT_EQ(state()["lighting"]["colour"], "#c86432");
}

TEST_F(CardLightingTest, SpeedIsReversedAndClampedOnTheCard)
{
    // The card gets 9 minus the speed clamped to 0..9: 4 gives 5, 12 becomes 9 and gives 0, -3
    // becomes 0 and gives 9. The clamp must come before the subtraction, because 9 - INT_MIN
    // overflows an int.
    const std::pair<int, std::uint8_t> cases[] = {{0, 9}, {9, 0}, {4, 5}, {12, 0}, {-3, 9}, {INT_MIN, 9}, {INT_MAX, 0}};
    open("VX16D", {{"lighting", {{"colour", "#ff8000"}}}});
    for (const auto& [speed, cardSpeed] : cases) {
        SCOPED_TRACE(speed);
        m_bench->callLog().clear();
        ASSERT_EQ(m_controller->setLEDPatternSpeed(speed), 0);
        expectColourWrites({0xFF, 0x80, 0x00, cardSpeed});
    }
}

TEST_F(CardLightingTest, BrightnessScalesTheShownColourOnly)
{
    open("VX18", {{"lighting", {{"colour", "#ff0000"}, {"speed", 2}}}});

    ASSERT_EQ(m_controller->setLEDPatternBrightness(128), 0);
    expectColourWrites({128, 0, 0, 2});

    // The cached colour is still full red.
    ASSERT_EQ(m_controller->setLEDPatternSpeed(9), 0);
    expectColourWrites({255, 0, 0, 0});
}

TEST_F(CardLightingTest, AFailingStepStopsTheSequenceAndKeepsTheCache)
{
    open("VX18", {{"lighting", {{"colour", "#010203"}, {"speed", 4}}}});
    // The pair write (the second Set) fails, after the single write reached the card.
    failCall("ks.property.set", 2);
    int red = 9;
    int green = 9;
    int blue = 9;
    EXPECT_EQ(m_controller->setLEDPatternColor(red, green, blue), -13);
    // The card already shows the new colour from the single write, while the controller's cache
    // still holds (1, 2, 3).
    EXPECT_EQ(state()["lighting"]["colour"], "#090909");
    EXPECT_TRUE(patternWrites().empty());

    m_bench->callLog().clear();
    // Speed 5 becomes 9 - 5 = 4 on the card, and the colour bytes show that the failed colour was
    // not cached.
    ASSERT_EQ(m_controller->setLEDPatternSpeed(5), 0);
    expectColourWrites({1, 2, 3, 4});

    // Here the colour writes succeed and reading the pattern fails. The cache must still keep
    // speed 4 and not take 9 - 0 = 9, as the brightness write below shows.
    failCall("ks.property.get", 1);
    EXPECT_EQ(m_controller->setLEDPatternSpeed(0), -13);
    m_bench->callLog().clear();
    // Full brightness of the cached (1, 2, 3): hue 210, saturation 170, value 255.
    ASSERT_EQ(m_controller->setLEDPatternBrightness(255), 0);
    expectColourWrites({85, 170, 255, 4});
    EXPECT_EQ(warnings(), (std::vector{warning("setLEDColorSpeed", "Failed to set led color and speed."),
                                       warning("getLEDPattern", "Failed to get led pattern.")}));
}

TEST_F(CardLightingTest, DirectionDoesNothing)
{
    open("VX18");
    EXPECT_EQ(m_controller->setLEDPatternDirection(true), 0);
    EXPECT_TRUE(m_bench->callLog().records().empty());
}
