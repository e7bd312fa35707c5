/*
 * Checks the conversion between exposure times in units of 100 microseconds and powers of two in
 * seconds: exact pairs, rounding to the nearest power, and limits at both ends.
 */
#include "platform/linux/ExposureTime.h"

#include <limits>

#include <gtest/gtest.h>

using KYTSDK::Platform::ExposureTime;

TEST(ExposureTime, ConvertsBetweenHundredMicrosecondsAndLog2Seconds)
{
    struct Case {
        std::int32_t units;
        std::int32_t log2Seconds;
    };
    // 1 s, 0.5 s, 1/8 s, 1/1024 s (9.77 units), 122 us (the shortest UVC time rounds to 1 unit).
    const Case cases[] = {{10000, 0}, {5000, -1}, {1250, -3}, {10, -10}, {1, -13}};
    // Each pair is checked in both directions, so the table may hold only values that survive
    // rounding both ways.
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.units);
        EXPECT_EQ(ExposureTime::toLog2Seconds(testCase.units), testCase.log2Seconds);
        EXPECT_EQ(ExposureTime::toHundredMicroseconds(testCase.log2Seconds), testCase.units);
    }
}

TEST(ExposureTime, RoundsTimesBetweenPowersOfTwoToTheNearest)
{
    // 333 units are 0.0333 s, whose log2 is about -4.91, hence -5.
    EXPECT_EQ(ExposureTime::toLog2Seconds(333), -5);   // 1/30 s
    EXPECT_EQ(ExposureTime::toLog2Seconds(2047), -2);  // a common UVC maximum
    EXPECT_EQ(ExposureTime::toLog2Seconds(3), -12);    // a common UVC minimum
}

TEST(ExposureTime, NeverLeavesTheRangeOfTheDevicesUnits)
{
    // Zero and negative times have no logarithm and give the lowest result, -13.
    EXPECT_EQ(ExposureTime::toLog2Seconds(0), -13);
    EXPECT_EQ(ExposureTime::toLog2Seconds(-5), -13);
    EXPECT_EQ(ExposureTime::toHundredMicroseconds(-40), 1);
    EXPECT_EQ(ExposureTime::toHundredMicroseconds(200), std::numeric_limits<std::int32_t>::max());
}
