/*
 * Builds, camera by camera, the JSON that gives the picture controls their limits and starting
 * values. Each public method returns an object whose "controls" member holds entries made by
 * range(); the KM63D's two cameras share one builder, and the right one also carries the focus
 * chip's state. Every default lies within its limits and a whole number of steps above the
 * minimum, a rule new entries should keep.
 */
#include "sim/protocols/WebcamControlRanges.h"

#include "sim/protocols/FocusChipProtocol.h"

#include <nlohmann/json.hpp>

namespace Sim {

namespace {

using nlohmann::json;

// Range, step and default; the value starts at the default. Merged over the family's controls,
// so a control's automatic mode stays.
json range(int min, int max, int step, int value)
{
    // nlohmann/json turns a list of pairs that start with a string into an object, so this gives
    // five named members, not an array. The last argument fills both "default" and "value".
    return {{"min", min}, {"max", max}, {"step", step}, {"default", value}, {"value", value}};
}

// The right camera's sharpness runs 1..7, the left one's 0..6.
json km63dControls(int sharpnessMinimum, int sharpnessMaximum, int sharpnessDefault)
{
    // Only sharpness differs between the two cameras, so a change to another control reaches both.
    // White balance 4610 sits (4610 - 2800) / 10 = 181 steps up, and hue 0 sits 50 steps of 40
    // above -2000.
    return {{"controls",
             {{"brightness", range(-64, 64, 1, 0)},
              {"contrast", range(0, 95, 1, 0)},
              {"hue", range(-2000, 2000, 40, 0)},
              {"saturation", range(0, 100, 1, 64)},
              {"sharpness", range(sharpnessMinimum, sharpnessMaximum, 1, sharpnessDefault)},
              {"exposure", range(-11, -2, 1, -6)},
              {"gamma", range(100, 300, 1, 100)},
              {"backlightCompensation", range(0, 1, 1, 0)},
              {"powerLineFrequency", range(0, 2, 1, 2)},
              {"whiteBalance", range(2800, 6500, 10, 4610)},
              {"focus", range(0, 900, 1, 450)}}}};
}

}  // namespace

// The KM89 scales its picture settings to one byte.
json WebcamControlRanges::km89()
{
    // The one-byte scale covers brightness to gain; the controls after them have limits of their
    // own.
    return {{"controls",
             {{"brightness", range(0, 255, 1, 128)},
              {"contrast", range(0, 255, 1, 128)},
              {"hue", range(0, 255, 1, 128)},
              {"saturation", range(0, 255, 1, 128)},
              {"sharpness", range(0, 255, 1, 128)},
              {"gain", range(0, 255, 1, 128)},
              {"exposure", range(-11, -2, 1, -6)},
              {"zoom", range(100, 189, 1, 100)},
              {"whiteBalance", range(2800, 7500, 10, 5000)},
              {"backlightCompensation", range(0, 1, 1, 0)},
              {"powerLineFrequency", range(0, 2, 1, 1)},
              {"focus", range(0, 380, 1, 190)}}}};
}

json WebcamControlRanges::km87()
{
    // Hue moves in steps of 100, which gives 21 positions with 0 in the middle.
    return {{"controls",
             {{"brightness", range(1, 19, 1, 10)},
              {"contrast", range(0, 8, 1, 4)},
              {"hue", range(-1000, 1000, 100, 0)},
              {"saturation", range(0, 20, 1, 10)},
              {"sharpness", range(0, 6, 1, 3)},
              {"gain", range(0, 152, 1, 0)},
              {"exposure", range(-13, 0, 1, -6)},
              {"whiteBalance", range(2800, 10000, 10, 6400)},
              {"backlightCompensation", range(0, 1, 1, 0)},
              {"powerLineFrequency", range(0, 2, 1, 0)}}}};
}

// The KM65, KM63 and the KM63D's two cameras keep the UVC ranges of their sensor.
json WebcamControlRanges::km65()
{
    // Close to the KM63D's right camera, but with gain, a backlight default of 1 and no focus. The
    // tables are separate, so a change meant for both must be made twice.
    return {{"controls",
             {{"brightness", range(-64, 64, 1, 0)},
              {"contrast", range(0, 95, 1, 0)},
              {"hue", range(-2000, 2000, 40, 0)},
              {"saturation", range(0, 100, 1, 64)},
              {"sharpness", range(1, 7, 1, 2)},
              {"gain", range(0, 256, 1, 0)},
              {"exposure", range(-11, -2, 1, -6)},
              {"gamma", range(100, 300, 1, 100)},
              {"backlightCompensation", range(0, 1, 1, 1)},
              {"powerLineFrequency", range(0, 2, 1, 2)},
              {"whiteBalance", range(2800, 6500, 10, 4610)}}}};
}

json WebcamControlRanges::km63()
{
    // Gain and backlight compensation have minimums of 16 and 8 here, so zero is out of range for
    // both.
    return {{"controls",
             {{"brightness", range(0, 255, 1, 128)},
              {"contrast", range(0, 95, 1, 34)},
              {"hue", range(-2000, 2000, 40, 0)},
              {"saturation", range(0, 100, 1, 40)},
              {"sharpness", range(0, 70, 1, 5)},
              {"gain", range(16, 255, 1, 16)},
              {"exposure", range(-11, 0, 1, -4)},
              {"gamma", range(100, 300, 1, 140)},
              {"backlightCompensation", range(8, 200, 1, 64)},
              {"powerLineFrequency", range(0, 2, 1, 2)},
              {"whiteBalance", range(2800, 6500, 10, 4610)}}}};
}

json WebcamControlRanges::km60p()
{
    // The focus default is half of 511, rounded down.
    return {{"controls",
             {{"brightness", range(0, 255, 1, 128)},
              {"contrast", range(0, 255, 1, 128)},
              {"hue", range(0, 255, 1, 128)},
              {"saturation", range(0, 255, 1, 128)},
              {"sharpness", range(0, 255, 1, 128)},
              {"gain", range(0, 255, 1, 0)},
              {"exposure", range(-11, -2, 1, -6)},
              {"gamma", range(100, 300, 1, 200)},
              {"backlightCompensation", range(0, 2, 1, 1)},
              {"powerLineFrequency", range(0, 2, 1, 2)},
              {"whiteBalance", range(2800, 6500, 10, 4610)},
              {"focus", range(0, 511, 1, 255)}}}};
}

json WebcamControlRanges::km63r()
{
    json controls = km63dControls(1, 7, 2);
    // Joins the chip's keys at the top level, beside "controls". Where a key occurs in both,
    // objects merge member by member, other values come from the chip, and a null deletes the key.
    controls.merge_patch(FocusChipProtocol::defaultState());
    return controls;
}

json WebcamControlRanges::km63l()
{
    return km63dControls(0, 6, 0);
}

}  // namespace Sim
