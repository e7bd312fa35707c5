/*
 * Compares the control ranges that simulated webcams report with a table of the ranges their pages
 * use. One test walks the table, plugs each model when its first row comes up, and looks the
 * control up in that device's state. Minimum and maximum are compared for each row, the step only
 * where the row gives one. A change to a camera's starting state or to a page's conversion
 * therefore needs the matching row changed too.
 */
#include "sim/Bench.h"
#include "sim/VirtualClock.h"

#include "BenchTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// One control of one webcam as its page's conversions cover it: the device values its slider
// writes from one end to the other, and the step where the conversion has one.
struct ReportedRange {
    const char* model;
    const char* control;
    // Both ends are included and may be negative, as for exposure.
    int minimum;
    int maximum;
    // Empty means that the step is not compared, not that it is zero.
    std::optional<int> step;
};

// Each row stands for one control of one model, and its control name must match the key in the
// device's state. Where a step is given it divides the span evenly: hue from -2000 to 2000 by 40
// makes 100 steps, and white balance from 2800 to 6500 by 10 makes 370.
const ReportedRange kRanges[] = {
    {"KM89", "brightness", 0, 255, {}},
    {"KM89", "contrast", 0, 255, {}},
    {"KM89", "hue", 0, 255, {}},
    {"KM89", "saturation", 0, 255, {}},
    {"KM89", "sharpness", 0, 255, {}},
    {"KM89", "gain", 0, 255, {}},
    {"KM89", "exposure", -11, -2, {}},
    {"KM89", "zoom", 100, 189, {}},
    {"KM89", "backlightCompensation", 0, 1, {}},
    {"KM89", "whiteBalance", 2800, 7500, 10},
    {"KM89", "focus", 0, 380, {}},
    {"KM87", "brightness", 1, 19, {}},
    {"KM87", "contrast", 0, 8, {}},
    {"KM87", "hue", -1000, 1000, 100},
    {"KM87", "saturation", 0, 20, {}},
    {"KM87", "sharpness", 0, 6, {}},
    {"KM87", "exposure", -13, 0, {}},
    {"KM87", "gain", 0, 152, {}},
    {"KM87", "backlightCompensation", 0, 1, {}},
    {"KM87", "whiteBalance", 2800, 10000, 10},
    {"KM65", "brightness", -64, 64, {}},
    {"KM65", "contrast", 0, 95, {}},
    {"KM65", "hue", -2000, 2000, 40},
    {"KM65", "saturation", 0, 100, {}},
    {"KM65", "sharpness", 1, 7, {}},
    {"KM65", "exposure", -11, -2, {}},
    {"KM65", "gain", 0, 256, {}},
    {"KM65", "backlightCompensation", 0, 1, {}},
    {"KM65", "gamma", 100, 300, {}},
    {"KM65", "whiteBalance", 2800, 6500, 10},
    {"KM63", "brightness", 0, 255, {}},
    {"KM63", "contrast", 0, 95, {}},
    {"KM63", "hue", -2000, 2000, 40},
    {"KM63", "saturation", 0, 100, {}},
    {"KM63", "sharpness", 0, 70, {}},
    {"KM63", "exposure", -11, 0, {}},
    {"KM63", "gain", 16, 255, {}},
    {"KM63", "powerLineFrequency", 0, 2, {}},
    {"KM63", "backlightCompensation", 8, 200, {}},
    {"KM63", "gamma", 100, 300, {}},
    {"KM63", "whiteBalance", 2800, 6500, 10},
    // Its contrast and gamma scale to whatever range the camera reports.
    {"KM60P", "brightness", 0, 255, {}},
    {"KM60P", "hue", 0, 255, {}},
    {"KM60P", "saturation", 0, 255, {}},
    {"KM60P", "sharpness", 0, 255, {}},
    {"KM60P", "gain", 0, 255, {}},
    {"KM60P", "exposure", -11, -2, {}},
    {"KM60P", "backlightCompensation", 0, 2, {}},
    {"KM60P", "whiteBalance", 2800, 6500, 10},
    {"KM60P", "focus", 0, 511, {}},
    {"KM63R", "brightness", -64, 64, {}},
    {"KM63R", "contrast", 0, 95, {}},
    {"KM63R", "hue", -2000, 2000, 40},
    {"KM63R", "saturation", 0, 100, {}},
    {"KM63R", "sharpness", 1, 7, {}},
    {"KM63R", "exposure", -11, -2, {}},
    {"KM63R", "backlightCompensation", 0, 1, {}},
    {"KM63R", "gamma", 100, 300, {}},
    {"KM63R", "whiteBalance", 2800, 6500, 10},
    {"KM63R", "focus", 0, 900, {}},
    {"KM63L", "brightness", -64, 64, {}},
    {"KM63L", "contrast", 0, 95, {}},
    {"KM63L", "hue", -2000, 2000, 40},
    {"KM63L", "saturation", 0, 100, {}},
    {"KM63L", "sharpness", 0, 6, {}},
    {"KM63L", "exposure", -11, -2, {}},
    {"KM63L", "backlightCompensation", 0, 1, {}},
    {"KM63L", "gamma", 100, 300, {}},
    {"KM63L", "whiteBalance", 2800, 6500, 10},
    {"KM63L", "focus", 0, 900, {}},
};

}  // namespace

// A webcam plugged on the bench with its own starting state reports, for each control its page
// scales, the range that the page's slider spans.
TEST(WebcamControlRanges, EachCameraReportsTheRangeItsPageSpans)
{
    // The bench works on this clock by reference, so the clock is declared first and destroyed
    // last.
    Sim::VirtualClock clock;
    Sim::Bench bench(clock);
    for (const ReportedRange& expected : kRanges) {
        // All rows share the same checks below, so the trace is what tells which model and control
        // failed.
        SCOPED_TRACE(std::string(expected.model) + " " + expected.control);
        // The serial comes from the model, as in "RKM89", so the first KM89 row plugs the camera
        // and the ten after it find it already on the bench.
        const std::string serial = std::string("R") + expected.model;
        if (!bench.device(serial)) {
            // A failed plug ends the whole test, since the lookup below dereferences the device.
            ASSERT_TRUE(bench.plug(SimTest::deviceOf(expected.model, serial)).ok());
        }
        const nlohmann::json control = bench.device(serial)->state()["controls"][expected.control];
        // The value is const, so looking up "min" in anything but an object would throw or find no
        // key to return; a control absent from the state stops the test here with its name in the
        // trace.
        ASSERT_TRUE(control.is_object());
        EXPECT_EQ(control["min"], expected.minimum);
        EXPECT_EQ(control["max"], expected.maximum);
        if (expected.step) {
            EXPECT_EQ(control["step"], *expected.step);
        }
    }
}
