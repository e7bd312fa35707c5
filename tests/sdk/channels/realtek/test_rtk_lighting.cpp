/*
 * Checks the lighting calls of the Realtek controller by the exact bytes they put on the wire. The
 * fixture opens one VX48G2 box as "G1"; a test calls setters on it, and reports() picks the
 * requests of one kind out of the bench's call log to compare with stateReport(). The pattern,
 * speed, direction and brightness setters each send the complete lighting state, so an expected
 * report also carries what earlier calls in the same test left behind. The later tests cover the
 * capability table, the control type register and the plain LED, which travels by serial command
 * or by register depending on the model.
 */
#include "RealtekBench.h"

#include <limits>
#include <string>

namespace {

using KYTSDK::Device::Controller::KytLEDPattern;

class RTKLightingTest : public RealtekBench {
protected:
    void SetUp() override
    {
        // The base fixture must be set up first, since openBox works on the bench it prepares.
        RealtekBench::SetUp();
        m_controller = openBox("VX48G2", "G1");
    }

    // Keeps the order in which the requests were sent, so comparing the result also checks that no
    // report is missing, extra or out of turn.
    std::vector<Sim::Bytes> reports(const std::string& kind) const
    {
        std::vector<Sim::Bytes> sent;
        for (const Sim::CallRecord& record : calls()) {
            if (record.callKind == kind)
                sent.push_back(record.request);
        }
        return sent;
    }

    // The 32-byte lighting-state report with bytes 3 to 6 as given.
    static Sim::Bytes stateReport(std::uint8_t index, std::uint8_t speed, std::uint8_t direction, std::uint8_t brightness)
    {
        // Byte 2 and bytes 8 to 31 stay zero in each state report, and byte 7 is a constant 0x01.
        Sim::Bytes report(32, 0);
        report[0] = 0x75;
        report[1] = 0x20;
        report[3] = index;
        report[4] = speed;
        report[5] = direction;
        report[6] = brightness;
        report[7] = 0x01;
        return report;
    }

    std::unique_ptr<Controller> m_controller;
};

TEST_F(RTKLightingTest, FirstReportAfterOpenCarriesTheResetState)
{
    // Starts at 0, so the -1 read below was really written by the getter: no pattern has been
    // chosen yet.
    KytLEDPattern pattern{};
    ASSERT_EQ(m_controller->getLEDPattern(pattern), 0);
    EXPECT_EQ(pattern, -1);
    ASSERT_EQ(m_controller->setLEDPatternSpeed(1), 0);
    // Spelled out byte by byte, so this check does not lean on stateReport. Only byte 4 comes from
    // the call, as 2 - 1 = 1; index 0, direction 1 and brightness byte 0 are the reset state.
    const Sim::Bytes expected = {0x75, 0x20, 0x00, 0x00, 0x01, 0x01, 0x00, 0x01, 0, 0, 0, 0, 0, 0, 0, 0,
                                 0,    0,    0,    0,    0,    0,    0,    0,    0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(reports("hid.feature.send"), (std::vector<Sim::Bytes>{expected}));
    // No pacing and no chip traffic on the side channel.
    EXPECT_EQ(m_clock.now(), m_start);
}

TEST_F(RTKLightingTest, PatternsMapToDeviceIndexes)
{
    // Pattern 29 becomes index 16 and 14 becomes index 1, a distance of 13 at both ends of the
    // effects, while 11 becomes index 0.
    ASSERT_EQ(m_controller->setLEDPattern(static_cast<KytLEDPattern>(29)), 0);
    ASSERT_EQ(m_controller->setLEDPattern(static_cast<KytLEDPattern>(11)), 0);
    ASSERT_EQ(m_controller->setLEDPattern(static_cast<KytLEDPattern>(14)), 0);
    EXPECT_EQ(reports("hid.feature.send"),
              (std::vector<Sim::Bytes>{stateReport(16, 2, 1, 0), stateReport(0, 2, 1, 0), stateReport(1, 2, 1, 0)}));
    KytLEDPattern pattern{};
    ASSERT_EQ(m_controller->getLEDPattern(pattern), 0);
    // The getter answers with the pattern number that was set, not with device index 1.
    EXPECT_EQ(pattern, 14);
}

TEST_F(RTKLightingTest, UnknownPatternIsRefusedAndChangesNothing)
{
    // Pattern 12 has no device index. The refusal comes before anything is sent or stored, which
    // is why the getter still answers -1.
    EXPECT_EQ(m_controller->setLEDPattern(static_cast<KytLEDPattern>(12)), -2);
    EXPECT_TRUE(calls().empty());
    KytLEDPattern pattern{};
    m_controller->getLEDPattern(pattern);
    EXPECT_EQ(pattern, -1);
}

TEST_F(RTKLightingTest, StateBytesFollowSpeedBrightnessAndDirectionWithoutRangeCheck)
{
    // The brightness byte is 8 minus the value: 8 - 3 = 5. It then stays 5 in the two reports that
    // follow.
    ASSERT_EQ(m_controller->setLEDPatternBrightness(3), 0);
    // The direction byte is inverted: true is sent as 0, false as 1.
    ASSERT_EQ(m_controller->setLEDPatternDirection(true), 0);
    // The speed byte is 2 minus the value, so 2 - 3 = -1 goes out as 0xFF instead of being
    // refused.
    ASSERT_EQ(m_controller->setLEDPatternSpeed(3), 0);
    EXPECT_EQ(reports("hid.feature.send"),
              (std::vector<Sim::Bytes>{stateReport(0, 2, 1, 5), stateReport(0, 2, 0, 5), stateReport(0, 0xFF, 0, 5)}));
}

// The extremes of a signed value too: the byte is the low byte of the difference, computed
// without overflow (the undefined-behaviour sanitizer stops on one).
TEST_F(RTKLightingTest, ExtremeSpeedAndBrightnessGoAsTheirLowByte)
{
    // The lowest int has a low byte of 0, so the bytes become 2 - 0 = 2 and 8 - 0 = 8. A plain int
    // subtraction would overflow, as 2 + 2147483648 does not fit.
    constexpr int kLowest = std::numeric_limits<int>::min();
    ASSERT_EQ(m_controller->setLEDPatternSpeed(kLowest), 0);
    ASSERT_EQ(m_controller->setLEDPatternBrightness(kLowest), 0);
    EXPECT_EQ(reports("hid.feature.send"),
              (std::vector<Sim::Bytes>{stateReport(0, 2, 1, 0), stateReport(0, 2, 1, 8)}));
}

TEST_F(RTKLightingTest, ColourGoesAsTwentyTriplesThenTheState)
{
    int red = 255;
    int green = 0;
    int blue = 128;
    ASSERT_EQ(m_controller->setLEDPatternColor(red, green, blue), 0);
    // Two leading bytes and 20 * 3 colour bytes make a report of 62 bytes.
    Sim::Bytes colour = {0x75, 0x30};
    for (int triple = 0; triple < 20; ++triple)
        colour.insert(colour.end(), {0xFF, 0x00, 0x80});
    EXPECT_EQ(callKinds(), (std::vector<std::string>{"hid.write", "hid.feature.send"}));
    EXPECT_EQ(reports("hid.write"), (std::vector<Sim::Bytes>{colour}));
    EXPECT_EQ(reports("hid.feature.send"), (std::vector<Sim::Bytes>{stateReport(0, 2, 1, 0)}));
}

TEST_F(RTKLightingTest, AFailedReportKeepsTheNewValueForTheNextOne)
{
    m_bench->faults().failNext("G1", "hid.feature.send", 1, {});
    // The value is stored although the send fails: 8 - 2 = 6 turns up in the next report. There is
    // no rollback, so a caller that sees -13 must not assume the old brightness still holds.
    EXPECT_EQ(m_controller->setLEDPatternBrightness(2), -13);
    ASSERT_EQ(m_controller->setLEDPatternDirection(false), 0);
    EXPECT_EQ(reports("hid.feature.send").back(), stateReport(0, 2, 1, 6));
}

TEST_F(RTKLightingTest, DynamicLightingIsReadFromPageFour)
{
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        setState("G1", "dynamicLighting", on);
        // Empties the log so that the second round does not see the first round's reports.
        m_bench->callLog().clear();
        // Starts as the opposite of the expected answer, so a getter that leaves it untouched
        // fails.
        bool enabled = !on;
        ASSERT_EQ(m_controller->getDynamicLighting(enabled), 0);
        EXPECT_EQ(enabled, on);
        Sim::Bytes request(32, 0);
        request[0] = 0x75;
        request[1] = 0x10;
        request[2] = 0x04;
        EXPECT_EQ(reports("hid.feature.send"), (std::vector<Sim::Bytes>{request}));
        EXPECT_EQ(reports("hid.input.get"), (std::vector<Sim::Bytes>{{0x75}}));
    }
}

TEST_F(RTKLightingTest, CapabilitiesAndRanges)
{
    // Whether colour, speed, brightness and direction can be set, in that order: each of the
    // sixteen effects, and Off and a pattern past the list, which have none.
    const struct {
        int pattern;
        const char* flags;
    } table[] = {
        {14, "1000"}, {15, "1110"}, {16, "1100"}, {17, "0110"}, {18, "0111"}, {19, "0110"},
        {20, "1111"}, {21, "0111"}, {22, "1111"}, {23, "0111"}, {24, "0110"}, {25, "0110"},
        {26, "0110"}, {27, "1110"}, {28, "1100"}, {29, "0110"}, {11, "0000"}, {30, "0000"},
    };
    for (const auto& entry : table) {
        SCOPED_TRACE(entry.pattern);
        // Each flag starts as what it must not come out as.
        bool colour = entry.flags[0] == '0';
        bool speed = entry.flags[1] == '0';
        bool brightness = entry.flags[2] == '0';
        bool direction = entry.flags[3] == '0';
        ASSERT_EQ(m_controller->getLEDPatternCapability(static_cast<KytLEDPattern>(entry.pattern), colour, speed,
                                                         brightness, direction),
                  0);
        const std::string flags{colour ? '1' : '0', speed ? '1' : '0', brightness ? '1' : '0', direction ? '1' : '0'};
        EXPECT_EQ(flags, entry.flags);
    }
    KYTSDK::KytList<KytLEDPattern> patterns;
    ASSERT_EQ(m_controller->getSupportedLEDPattern(patterns), 0);
    // The sixteen effects plus pattern 11; pattern 30 from the table above is not offered.
    ASSERT_EQ(patterns.size(), 17u);
    EXPECT_EQ(patterns.at(0), 11);
    EXPECT_EQ(patterns.at(16), 29);
}

TEST_F(RTKLightingTest, ControlTypeLivesInMicrocontrollerRegister0x1B)
{
    // Register keys are decimal, so "27" is 0x1B. The stored 5 is no known control type and reads
    // as -1, with the call itself still succeeding.
    setState("G1", "mcuRegisters", {{"27", 5}});
    KYTSDK::Device::Controller::KytLEDControlType type{};
    ASSERT_EQ(m_controller->getLEDControlType(type), 0);
    EXPECT_EQ(type, -1);
    EXPECT_EQ(calls().back().request, (Sim::Bytes{3, 0x35, 1, 0, 0, 0, 0x1B, 1, 0, 0, 0}));

    // Type 3 is refused with -10 before the chip is reached: the last logged call is still the
    // read from above.
    EXPECT_EQ(m_controller->setLEDControlType(static_cast<KYTSDK::Device::Controller::KytLEDControlType>(3)), -10);
    EXPECT_EQ(callKinds().back(), "chip.AT_System_Get_ExternalMCU_cmd");
    ASSERT_EQ(m_controller->setLEDControlType(static_cast<KYTSDK::Device::Controller::KytLEDControlType>(2)), 0);
    EXPECT_EQ(calls().back().request, (Sim::Bytes{3, 0x35, 2, 0, 0, 0, 0x1B, 2}));
    ASSERT_EQ(m_controller->getLEDControlType(type), 0);
    EXPECT_EQ(type, 2);
}

TEST_F(RTKLightingTest, SimpleLedUsesSerialCommandsOnModelsFourAndEight)
{
    // Opened beside the fixture's own box; the serial "N1" keeps its state and faults apart.
    auto serialModel = openBox("NQ24G2", "N1");
    ASSERT_EQ(serialModel->setLED(3), 0);
    EXPECT_EQ(state("N1")["ledState"], 3);
    EXPECT_EQ(calls().back().request, (Sim::Bytes{4, 0, 0, 0, 2, 0, 0, 0, 3}));
    std::uint8_t led = 0;
    ASSERT_EQ(serialModel->getLED(led), 0);
    EXPECT_EQ(led, 3);

    auto registerModel = openBox("VX83V2", "V1");
    ASSERT_EQ(registerModel->setLED(1), 0);
    // Here the same setter writes the value to register 26, which is 0x1A, instead of sending a
    // serial command.
    EXPECT_EQ(state("V1")["mcuRegisters"]["26"], 1);
    m_bench->faults().failNext("V1", "chip.AT_System_Get_ExternalMCU_cmd", 1, {});
    EXPECT_EQ(registerModel->getVX85LED(led), -13);
}

}  // namespace
