/*
 * Pairs each property set's GUID with the numeric ids that are valid inside it; a property call
 * needs both. Ids are unique only within their own set: 0 is the LED pattern, the EDID page or the
 * splitter mode, depending on the GUID it is sent with.
 */
#pragma once

#include "shared/Guid.h"

#include <cstdint>

// The vendor property sets of the PCIe cards' kernel-streaming driver, with the ids used.
namespace KYTSDK::CardPropertySets {

// Versions, input audio, HDCP switch, input bit depth.
inline constexpr Guid KSPROPSETID_CardSystem = {0x1BF3FF28, 0x38E7, 0x43A0,
                                                {0x84, 0x0F, 0xCE, 0x94, 0x49, 0x18, 0xE3, 0x18}};
inline constexpr std::uint32_t CARD_PROP_VERSION = 1041;
inline constexpr std::uint32_t CARD_PROP_AUDIO = 1043;
inline constexpr std::uint32_t CARD_PROP_HDCP = 1044;
inline constexpr std::uint32_t CARD_PROP_BIT_DEPTH = 1051;

// Input timing.
inline constexpr Guid KSPROPSETID_CardSignal = {0xA1DFC885, 0x1DFB, 0x4A70,
                                                {0x8F, 0x99, 0xA5, 0xCB, 0xAF, 0x52, 0xAC, 0xC4}};
inline constexpr std::uint32_t CARD_PROP_SIGNAL = 20;

// Lighting pattern, colour and speed. The PAIR ids take the value of their single counterpart
// twice in a row, 8 bytes in all.
inline constexpr Guid KSPROPSETID_CardLighting = {0x1F92A5BF, 0xFFBC, 0x4093,
                                                  {0x9C, 0x57, 0xBF, 0xC0, 0x23, 0x72, 0x89, 0xDF}};
inline constexpr std::uint32_t CARD_PROP_LED_PATTERN = 0;
inline constexpr std::uint32_t CARD_PROP_LED_PATTERN_PAIR = 1;
inline constexpr std::uint32_t CARD_PROP_LED_COLOR_SPEED = 8;
inline constexpr std::uint32_t CARD_PROP_LED_COLOR_SPEED_PAIR = 9;

// InfoFrames of the input, HDR-to-SDR switch, HDR state.
inline constexpr Guid KSPROPSETID_CardInfoFrame = {0x8A80D56F, 0xFAC5, 0x4692,
                                                   {0xA4, 0x16, 0xCF, 0x20, 0xD4, 0xA1, 0x8F, 0x47}};
inline constexpr std::uint32_t CARD_PROP_INFOFRAME = 1;
inline constexpr std::uint32_t CARD_PROP_HDR_TO_SDR = 2;
inline constexpr std::uint32_t CARD_PROP_HDR_STATE = 3;

// EDID pages, the hot-plug pulse and the timings the card accepts. The count property tells how
// many indexes the supported-timing property can be asked for, starting at 0.
inline constexpr Guid KSPROPSETID_CardEdid = {0xE1516243, 0x554D, 0x4E04,
                                              {0x9A, 0x2E, 0xE5, 0x39, 0x6C, 0xEF, 0xD7, 0x25}};
inline constexpr std::uint32_t CARD_PROP_EDID = 0;
inline constexpr std::uint32_t CARD_PROP_HOTPLUG = 2;
inline constexpr std::uint32_t CARD_PROP_SUPPORTED_DTD = 3;
inline constexpr std::uint32_t CARD_PROP_SUPPORTED_DTD_COUNT = 4;

// EDID splitter mode, a 32-bit code of which 0, 1 and 5 are in use.
inline constexpr Guid KSPROPSETID_CardSplitter = {0x3BEF700E, 0xCE26, 0x4C62,
                                                  {0x9B, 0xC8, 0x03, 0x5B, 0x07, 0xF2, 0xCB, 0xCD}};
inline constexpr std::uint32_t CARD_PROP_SPLITTER_MODE = 0;

}  // namespace KYTSDK::CardPropertySets
