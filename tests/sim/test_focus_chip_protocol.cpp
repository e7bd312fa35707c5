/*
 * Checks two camera-side protocols on the bench: reading and writing one focus register of a
 * KM63R, and the control ranges reported by two other webcams. Requests and replies are raw bytes
 * holding little-endian 32-bit numbers, so the tests pin the exact layout. Requests the chip does
 * not know must end as a failed transfer.
 */
#include "sim/Bench.h"
#include "sim/VirtualClock.h"

#include "BenchTestSupport.h"

#include <gtest/gtest.h>

using Sim::Bytes;
using Sim::CallStatus;

namespace {

// Bank 0, register 0x510, as 32-bit little-endian numbers.
const Bytes kFocusRegister{0, 0, 0, 0, 0x10, 0x05, 0, 0};

class FocusChipProtocolTest : public ::testing::Test {
protected:
    // A constructor cannot use ASSERT_TRUE, which returns a value, so a failed plug is recorded
    // with EXPECT_TRUE.
    FocusChipProtocolTest() { EXPECT_TRUE(m_bench.plug(SimTest::deviceOf("KM63R", "R1")).ok()); }

    Sim::CallResult call(const char* callKind, const Bytes& request)
    {
        return m_bench.call(*m_bench.device("R1"), callKind, request);
    }

    Sim::VirtualClock m_clock;
    Sim::Bench m_bench{m_clock};
};

}  // namespace

TEST_F(FocusChipProtocolTest, TheRegisterStartsInContinuousAutofocusAndKeepsWhatIsWritten)
{
    // Vendor 0xd7e3, product 0xb112.
    EXPECT_EQ(call("chip.init", {0xe3, 0xd7, 0, 0, 0x12, 0xb1, 0, 0}).status, CallStatus::Ok);
    EXPECT_EQ(call("chip.register.get", kFocusRegister).reply, Bytes{0x20});
    // A write is the eight address bytes followed by one value byte, nine in all.
    Bytes write = kFocusRegister;
    write.push_back(0x10);
    ASSERT_EQ(call("chip.register.set", write).status, CallStatus::Ok);
    EXPECT_EQ(call("chip.register.get", kFocusRegister).reply, Bytes{0x10});
    EXPECT_EQ(m_bench.device("R1")->state()["focusChipRegister"], 0x10);
}

TEST_F(FocusChipProtocolTest, StallsOnOtherIdsAndRegisters)
{
    struct Case {
        const char* name;
        const char* callKind;
        Bytes request;
    };
    // The id and address rows are each one step away from an accepted request: product 0xb113
    // instead of 0xb112, register 0x511 instead of 0x510, bank 1 instead of 0. The last row sends
    // the address without a value.
    const Case cases[] = {
        {"another product", "chip.init", {0xe3, 0xd7, 0, 0, 0x13, 0xb1, 0, 0}},
        {"another register", "chip.register.get", {0, 0, 0, 0, 0x11, 0x05, 0, 0}},
        {"another bank", "chip.register.get", {1, 0, 0, 0, 0x10, 0x05, 0, 0}},
        {"a write without its byte", "chip.register.set", kFocusRegister},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(call(testCase.callKind, testCase.request).status, CallStatus::TransferFailed);
    }
}

// Each webcam reports its own ranges; the capture boxes keep the family's.
TEST(WebcamControlRangesTest, EachWebcamAnswersItsOwnRanges)
{
    Sim::VirtualClock clock;
    Sim::Bench bench{clock};
    ASSERT_TRUE(bench.plug(SimTest::deviceOf("KM89", "K89")).ok());
    ASSERT_TRUE(bench.plug(SimTest::deviceOf("KM87", "K87")).ok());
    // Brightness: KM89 0..255 at 128, KM87 1..19 at 10.
    EXPECT_EQ(bench.call(*bench.device("K89"), "camera.range", {0}).reply,
              (Bytes{0, 0, 0, 0, 255, 0, 0, 0, 1, 0, 0, 0, 128, 0, 0, 0, 2, 0, 0, 0}));
    EXPECT_EQ(bench.call(*bench.device("K87"), "camera.range", {0}).reply,
              (Bytes{1, 0, 0, 0, 19, 0, 0, 0, 1, 0, 0, 0, 10, 0, 0, 0, 2, 0, 0, 0}));
    // White balance keeps its automatic mode: capabilities 3.
    EXPECT_EQ(bench.call(*bench.device("K89"), "camera.range", {6}).reply[16], 3);
}
