/*
 * Checks the conversion between the arc-seconds a V4L2 driver uses for pan and tilt and the whole
 * degrees used above it, at 3600 arc-seconds to a degree. Reading rounds to the nearest degree,
 * and writing multiplies and then keeps the result inside the device's range. The extremes of the
 * 32-bit type are included in both directions.
 */
#include "platform/linux/PanTiltAngle.h"

#include <gtest/gtest.h>

#include <limits>

using KYTSDK::Platform::CameraPropertyRange;
using KYTSDK::Platform::PanTiltAngle;

TEST(PanTiltAngle, ArcSecondsRoundToTheNearestDegree)
{
    struct Case {
        std::int32_t arcSeconds;
        std::int32_t degrees;
    };
    // Exactly half a degree rounds away from zero: 1800 gives 1 and -1800 gives -1, while 1799
    // gives 0. The largest value is 596523 degrees and 847 arc-seconds, so it rounds down; adding
    // the half degree in 32 bits would overflow there.
    const Case cases[] = {{0, 0},      {3600, 1},     {-3600, -1},     {1799, 0},          {1800, 1},
                          {-1800, -1}, {-1799, 0},    {648000, 180},   {-648000, -180},    {5399, 1},
                          {std::numeric_limits<std::int32_t>::max(), 596523},
                          {std::numeric_limits<std::int32_t>::min(), -596523}};
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.arcSeconds);
        EXPECT_EQ(PanTiltAngle::toDegrees(testCase.arcSeconds), testCase.degrees);
    }
}

TEST(PanTiltAngle, RangeIsGivenInDegreesWithAStepOfAtLeastOne)
{
    // Each range lists minimum, maximum, step, default and capabilities, in that order.
    struct Case {
        const char* name;
        CameraPropertyRange arcSeconds;
        CameraPropertyRange degrees;
    };
    // The usual UVC pan of +-180 degrees in steps of one degree, a camera stepping 1 arc-second,
    // and one stepping 15 degrees around an off-centre default.
    const Case cases[] = {
        {"uvc pan", {-648000, 648000, 3600, 0, 2}, {-180, 180, 1, 0, 2}},
        {"fine steps", {-36000, 36000, 1, 0, 2}, {-10, 10, 1, 0, 2}},
        {"coarse steps", {-162000, 162000, 54000, 5400, 2}, {-45, 45, 15, 2, 2}},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // A step of 1 arc-second would round to 0 degrees, so it is raised to 1. In the coarse row
        // 54000 / 3600 gives a step of 15, and the default of 5400 is 1.5 degrees, which rounds to
        // 2.
        const CameraPropertyRange range = PanTiltAngle::toDegrees(testCase.arcSeconds);
        EXPECT_EQ(range.min, testCase.degrees.min);
        EXPECT_EQ(range.max, testCase.degrees.max);
        EXPECT_EQ(range.step, testCase.degrees.step);
        EXPECT_EQ(range.defaultValue, testCase.degrees.defaultValue);
        // The capabilities are flags, not an angle, and pass through unconverted.
        EXPECT_EQ(range.capabilities, testCase.degrees.capabilities);
    }
}

TEST(PanTiltAngle, WrittenAngleStaysInsideTheDevicesRange)
{
    // -10.5 to 10.25 degrees: the bounds round to -11 and 10, the first just outside.
    const CameraPropertyRange range{-37800, 36900, 1, 0, 2};
    EXPECT_EQ(PanTiltAngle::toArcSeconds(5, range), 18000);
    EXPECT_EQ(PanTiltAngle::toArcSeconds(-10, range), -36000);
    // -11 times 3600 is -39600, below the minimum, so the minimum of -37800 is written. This lets
    // a caller use the rounded bound it was given.
    EXPECT_EQ(PanTiltAngle::toArcSeconds(-11, range), -37800);
    EXPECT_EQ(PanTiltAngle::toArcSeconds(11, range), 36900);
    // This product does not fit in 32 bits. A wrapped result could land anywhere, so the limit
    // must hold for such input too.
    EXPECT_EQ(PanTiltAngle::toArcSeconds(std::numeric_limits<std::int32_t>::max(), range), 36900);
    EXPECT_EQ(PanTiltAngle::toArcSeconds(std::numeric_limits<std::int32_t>::min(), range), -37800);
}
