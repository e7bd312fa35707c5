/*
 * Checks the integer conversions between RGB and HSV, in both directions, with tables of fixed
 * colours. The wrappers hsvOf and rgbOf turn the SDK's output parameters into a Triple, so that a
 * row compares as one value. Besides plain colours the rows pin what happens to inputs outside the
 * normal ranges, which the two directions treat differently.
 */
#include "core/ColorConversion.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using KYTSDK::hsvToRgb;
using KYTSDK::rgbToHsv;

struct Triple {
    std::int32_t a;
    std::int32_t b;
    std::int32_t c;
};

bool operator==(const Triple& left, const Triple& right)
{
    return left.a == right.a && left.b == right.b && left.c == right.c;
}

// googletest prints both sides of a failed EXPECT_EQ through this operator, so the components can
// be read in the message.
std::ostream& operator<<(std::ostream& stream, const Triple& triple)
{
    return stream << "(" << triple.a << ", " << triple.b << ", " << triple.c << ")";
}

Triple hsvOf(const Triple& rgb)
{
    // No expected row holds -1, so a component that the conversion leaves unwritten fails the
    // comparison.
    Triple hsv{-1, -1, -1};
    rgbToHsv(rgb.a, rgb.b, rgb.c, hsv.a, hsv.b, hsv.c);
    return hsv;
}

Triple rgbOf(const Triple& hsv)
{
    Triple rgb{-1, -1, -1};
    hsvToRgb(hsv.a, hsv.b, hsv.c, rgb.a, rgb.b, rgb.c);
    return rgb;
}

// Both tables keep this member order, so the input is rgb in kRgbToHsv but hsv in kHsvToRgb.
struct ColorCase {
    const char* name;
    Triple rgb;
    Triple hsv;
};

// Hue is in degrees, saturation and value run to 255. For 200, 100, 100 the saturation is (200 -
// 100) * 255 / 200 = 127.5, expected as 127.
const ColorCase kRgbToHsv[] = {
    {"red", {255, 0, 0}, {0, 255, 255}},
    {"black", {0, 0, 0}, {0, 0, 0}},
    {"white", {255, 255, 255}, {0, 0, 255}},
    {"grey", {128, 128, 128}, {0, 0, 128}},
    {"yellow", {255, 255, 0}, {60, 255, 255}},
    {"green", {0, 255, 0}, {120, 255, 255}},
    {"cyan", {0, 255, 255}, {180, 255, 255}},
    {"blue", {0, 0, 255}, {240, 255, 255}},
    {"magenta, blue above green", {255, 0, 255}, {300, 255, 255}},
    {"red with equal green and blue", {200, 100, 100}, {0, 127, 200}},
    {"out of range counts as the nearest end", {300, -5, 0}, {0, 255, 255}},
    {"the widest inputs count as the nearest ends",
     {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min(), 0},
     {0, 255, 255}},
};

TEST(ColorConversion, RgbToHsv)
{
    for (const ColorCase& entry : kRgbToHsv) {
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(hsvOf(entry.rgb), entry.hsv);
    }
}

const ColorCase kHsvToRgb[] = {
    {"red at half brightness", {128, 0, 0}, {0, 255, 128}},
    {"full red", {255, 0, 0}, {0, 255, 255}},
    {"green", {0, 255, 0}, {120, 255, 255}},
    {"blue", {0, 0, 255}, {240, 255, 255}},
    {"no saturation keeps the value unscaled", {77, 77, 77}, {200, 0, 77}},
    {"hue 400 is black", {0, 0, 0}, {400, 255, 255}},
    {"hue below -60 is black", {0, 0, 0}, {-61, 255, 255}},
    // Sector 0 with a negative fraction gives a negative green that wraps by 255.
    {"hue -30 wraps", {255, 128, 0}, {-30, 255, 255}},
    {"a value above the range shows full", {255, 0, 0}, {0, 255, 300}},
    {"a saturation above the range counts as full", {0, 255, 0}, {120, 300, 255}},
    {"the widest inputs count as the nearest ends", {0, 0, 0}, {0, std::numeric_limits<std::int32_t>::max(),
                                                              std::numeric_limits<std::int32_t>::min()}},
};

TEST(ColorConversion, HsvToRgb)
{
    for (const ColorCase& entry : kHsvToRgb) {
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(rgbOf(entry.hsv), entry.rgb);
    }
}

TEST(ColorConversion, Hue360IsTakenAs359)
{
    // Hue 400 gives black in the table above, so 360 is a case of its own and not part of a
    // general wrap.
    for (const std::int32_t saturation : {255, 128, 1}) {
        EXPECT_EQ(rgbOf({360, saturation, 200}), rgbOf({359, saturation, 200})) << saturation;
    }
}

}  // namespace
