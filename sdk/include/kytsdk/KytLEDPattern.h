#pragma once

#include <cstdint>

namespace KYTSDK::Device::Controller {

// Lighting effects. Values 0 to 10, 12 and 13 are VX29's own device codes, and 27 and 32
// are device effects without a name; they pass through as numbers.
enum KytLEDPattern : std::int32_t {
    KYT_LED_PATTERN_OFF = 11,
    KYT_LED_PATTERN_STATIC = 14,
    KYT_LED_PATTERN_BREATH = 15,
    KYT_LED_PATTERN_STROBING = 16,
    KYT_LED_PATTERN_CYCLE = 17,
    KYT_LED_PATTERN_RAINBOW = 18,
    KYT_LED_PATTERN_RAINBOW_BREATH = 19,
    KYT_LED_PATTERN_COMET = 20,
    KYT_LED_PATTERN_RAINBOW_COMET = 21,
    KYT_LED_PATTERN_DANCE_FLASH = 22,
    KYT_LED_PATTERN_RAINBOW_FLASH = 23,
    KYT_LED_PATTERN_WAVE = 24,
    KYT_LED_PATTERN_GLOWING_YOYO = 25,
    KYT_LED_PATTERN_STARRY = 26,
    KYT_LED_PATTERN_FAST_FLASH = 28,
    KYT_LED_PATTERN_RAINBOW_WAVE = 29,
    KYT_LED_PATTERN_BLINK = 30,
    KYT_LED_PATTERN_RAINBOW_BLINK = 31,
};

}  // namespace KYTSDK::Device::Controller
