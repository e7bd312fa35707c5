/*
 * Converts colours between 0 to 255 integer channels and hue, saturation and value, working in
 * float fractions from 0 to 1. Going to HSV, the largest channel and its distance from the
 * smallest give all three results. Going back, the hue picks one of six 60-degree sectors, and the
 * sector decides which channel gets which of four computed levels. Both functions are stateless
 * and take their inputs by value, so a caller may pass the same variables as outputs.
 */
#include "core/ColorConversion.h"

#include <algorithm>

namespace KYTSDK {

namespace {

constexpr float kChannelMaximum = 255.0F;
constexpr std::int32_t kChannelWrap = 255;
constexpr std::int32_t kFullCircle = 360;
constexpr std::int32_t kLastHue = 359;
constexpr float kSectorDegrees = 60.0F;

// The exported lighting calls take any int: a component outside 0 to 255 counts as the
// nearest end, so that a brightness above the range shows full rather than wrapped round to a
// dim colour, and every float-to-integer conversion below stays in range.
float unitFraction(std::int32_t component)
{
    return static_cast<float>(std::clamp(component, 0, kChannelWrap)) / kChannelMaximum;
}

float hueOf(float red, float green, float blue, float maximum, float delta)
{
    // Exact float comparison works because maximum is a copy of one of the three channels. The
    // caller must keep delta away from 0.
    if (maximum == red && green > blue) {
        return (green - blue) * kSectorDegrees / delta;
    }
    if (maximum == red && blue > green) {
        // A blue share larger than green makes the quotient negative, and adding 360 brings it
        // back onto the circle: 255, 0, 128 gives about -30.1, so 329 after truncation.
        return (green - blue) * kSectorDegrees / delta + 360.0F;
    }
    if (maximum == green) {
        return (blue - red) * kSectorDegrees / delta + 120.0F;
    }
    if (maximum == blue) {
        return (red - green) * kSectorDegrees / delta + 240.0F;
    }
    return 0.0F;
}

// Out-of-range results wrap by 255 (not 256) back into the channel range.
std::int32_t toChannel(float fraction)
{
    auto channel = static_cast<std::int32_t>(fraction * kChannelMaximum);
    while (channel > kChannelWrap) {
        channel -= kChannelWrap;
    }
    while (channel < 0) {
        channel += kChannelWrap;
    }
    return channel;
}

// sectorFractions fills this by position, so the member order red, green, blue matters.
struct Fractions {
    float red;
    float green;
    float blue;
};

Fractions sectorFractions(std::int32_t sector, float v, float p, float q, float t)
{
    switch (sector) {
    case 0:
        return {v, t, p};
    case 1:
        return {q, v, p};
    case 2:
        return {p, v, t};
    case 3:
        return {p, q, v};
    case 4:
        return {t, p, v};
    case 5:
        return {v, p, q};
    default:
        return {0.0F, 0.0F, 0.0F};
    }
}

}  // namespace

void rgbToHsv(std::int32_t red, std::int32_t green, std::int32_t blue, std::int32_t& hue, std::int32_t& saturation,
              std::int32_t& value)
{
    const float r = unitFraction(red);
    const float g = unitFraction(green);
    const float b = unitFraction(blue);
    const float maximum = std::max({r, g, b});
    const float delta = maximum - std::min({r, g, b});
    // Greys have no spread between channels; they get hue 0 instead of a division by zero.
    const float hueDegrees = delta != 0.0F ? hueOf(r, g, b, maximum, delta) : 0.0F;
    hue = static_cast<std::int32_t>(hueDegrees);
    saturation = maximum == 0.0F ? 0 : static_cast<std::int32_t>(delta / maximum * kChannelMaximum);
    value = static_cast<std::int32_t>(maximum * kChannelMaximum);
}

void hsvToRgb(std::int32_t hue, std::int32_t saturation, std::int32_t value, std::int32_t& red, std::int32_t& green,
              std::int32_t& blue)
{
    if (saturation == 0) {
        red = value;
        green = value;
        blue = value;
        return;
    }
    const float s = unitFraction(saturation);
    const float v = unitFraction(value);
    // 360 / 60 would be sector 6, which falls to the black default, so a full circle is read as
    // 359 in sector 5.
    const float h = static_cast<float>(hue == kFullCircle ? kLastHue : hue) / kSectorDegrees;
    const auto sector = static_cast<std::int32_t>(h);
    const float f = h - static_cast<float>(sector);
    const float p = (1.0F - s) * v;
    const float q = (1.0F - f * s) * v;
    // Hue 30 with saturation and value 255 has f = 0.5, p = 0 and t = 0.5, and gives 255, 127, 0
    // because 127.5 is truncated.
    const float t = (1.0F - (1.0F - f) * s) * v;
    const Fractions fractions = sectorFractions(sector, v, p, q, t);
    red = toChannel(fractions.red);
    green = toChannel(fractions.green);
    blue = toChannel(fractions.blue);
}

}  // namespace KYTSDK
