#pragma once

#include <cstdint>

namespace KYTSDK {

// RGB/HSV conversion used to scale LED colours by brightness. Channels, saturation and
// value are 0 to 255 (values outside count as the nearest end), hue is in whole degrees;
// every result is truncated, not rounded.
void rgbToHsv(std::int32_t red, std::int32_t green, std::int32_t blue, std::int32_t& hue, std::int32_t& saturation,
              std::int32_t& value);

// A hue of 360 counts as 359; a hue outside 0 to 360 gives black. With saturation 0 the
// three channels are the value itself.
void hsvToRgb(std::int32_t hue, std::int32_t saturation, std::int32_t value, std::int32_t& red, std::int32_t& green,
              std::int32_t& blue);

}  // namespace KYTSDK
