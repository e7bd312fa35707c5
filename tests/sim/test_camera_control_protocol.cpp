/*
 * Drives a simulated camera through camera.range, camera.get and camera.set and compares the
 * replies and the stored state. A request begins with the control number; a set adds a 32-bit
 * value and 32-bit flags, low byte first, with 1 for automatic and 2 for manual. The constructor
 * plugs in the camera that the helpers then look up by its serial, K1.
 */
#include "sim/Bench.h"
#include "sim/VirtualClock.h"

#include "BenchTestSupport.h"

#include <gtest/gtest.h>

using Sim::Bytes;
using Sim::CallStatus;
using nlohmann::json;

namespace {

constexpr std::uint8_t kBrightness = 0;
constexpr std::uint8_t kFocus = 14;
constexpr std::uint8_t kZoom = 12;

class CameraControlProtocolTest : public ::testing::Test {
protected:
    CameraControlProtocolTest()
    {
        // Zoom gets capabilities 0, which the range test reads back as a control with neither
        // mode.
        Sim::DeviceDescription spec = SimTest::deviceOf("KM89", "K1");
        // Brightness across zero and focus at 68, so the numbers' encoding shows.
        spec.state = {{"controls",
                       {{"zoom", {{"capabilities", 0}}},
                        {"pan", nullptr},
                        {"brightness", {{"min", -64}, {"max", 64}, {"step", 1}, {"default", 0}, {"value", 0}}},
                        {"focus", {{"value", 68}}}}}};
        EXPECT_TRUE(m_bench.plug(spec).ok());
    }

    Sim::CallResult call(const char* callKind, const Bytes& request)
    {
        return m_bench.call(*m_bench.device("K1"), callKind, request);
    }

    // Reads the state directly and not through camera.get, so a test sees what a write really
    // stored.
    json control(const char* name) const { return m_bench.device("K1")->state()["controls"][name]; }

    Sim::VirtualClock m_clock;
    Sim::Bench m_bench{m_clock};
};

}  // namespace

// A range reply is five numbers of four bytes: minimum, maximum, step, default and capabilities.
// The minimum -64 is 0xFFFFFFC0 and so starts with C0. Byte 16 begins the capabilities, where 3
// means both automatic and manual.
TEST_F(CameraControlProtocolTest, RangeAndCurrentValueAsLittleEndianNumbers)
{
    // Brightness -64 to 64, step 1, default 0, manual only.
    EXPECT_EQ(call("camera.range", {kBrightness}).reply,
              (Bytes{0xC0, 0xFF, 0xFF, 0xFF, 64, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0}));
    EXPECT_EQ(call("camera.range", {kFocus}).reply[16], 3);
    EXPECT_EQ(call("camera.range", {kZoom}).reply[16], 0);
    // Focus 68, automatic.
    EXPECT_EQ(call("camera.get", {kFocus}).reply, (Bytes{68, 0, 0, 0, 1, 0, 0, 0}));
}

TEST_F(CameraControlProtocolTest, AManualWriteSetsTheValueAndAnAutomaticOneKeepsIt)
{
    ASSERT_EQ(call("camera.set", {kFocus, 200, 0, 0, 0, 2, 0, 0, 0}).status, CallStatus::Ok);
    EXPECT_EQ(control("focus")["value"], 200);
    EXPECT_EQ(control("focus")["auto"], false);

    // The request carries the value 0 with the automatic flag; the 200 set before must stay.
    ASSERT_EQ(call("camera.set", {kFocus, 0, 0, 0, 0, 1, 0, 0, 0}).status, CallStatus::Ok);
    EXPECT_EQ(control("focus")["value"], 200);
    EXPECT_EQ(control("focus")["auto"], true);
}

TEST_F(CameraControlProtocolTest, StallsOnWhatAUvcCameraRefuses)
{
    struct Case {
        const char* name;
        const char* callKind;
        Bytes request;
    };
    // Brightness ends at 64, so 65 is the first value refused, and flags 3 combine 1 and 2, which
    // exclude each other.
    const Case cases[] = {
        {"automatic on a manual-only control", "camera.set", {kBrightness, 0, 0, 0, 0, 1, 0, 0, 0}},
        {"value above the range", "camera.set", {kBrightness, 65, 0, 0, 0, 2, 0, 0, 0}},
        {"both flags", "camera.set", {kBrightness, 0, 0, 0, 0, 3, 0, 0, 0}},
        {"a control the camera lacks", "camera.get", {10}},
        {"no such control number", "camera.range", {16}},
        {"arguments missing", "camera.set", {kBrightness, 0, 0}},
        {"arguments where none belong", "camera.get", {kBrightness, 0, 0, 0, 0}},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(call(testCase.callKind, testCase.request).status, CallStatus::TransferFailed);
    }
    // The refused write of 65 must leave no trace in the state.
    EXPECT_EQ(control("brightness")["value"], 0);
}
