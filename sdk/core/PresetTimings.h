#pragma once

#include "core/EDIDBytes.h"
#include "kytsdk/KytEDIDDetailedTiming.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace KYTSDK {

// A timing key with the exact bytes a channel writes when that timing is chosen. Every key's
// rate is a whole number over 1: the 59/1 rows carry the 59.94 Hz timings.
template <std::size_t Size>
struct PresetTiming {
    Device::Controller::KytEDIDDetailedTiming key;
    std::array<std::uint8_t, Size> bytes;
};

using EdidPresetTiming = PresetTiming<kDetailedTimingSize>;
using DisplayIdPresetTiming = PresetTiming<kDisplayIdTimingSize>;

namespace PresetTimings {

// Model 11 (VX29): offered to the source in this row order and written through the extension unit.
extern const std::array<EdidPresetTiming, 4> vx29;
// VX92: the descriptor sent to the device for each requested timing.
extern const std::array<EdidPresetTiming, 17> vx92;
// VX18 only: added to the detailed timings read from the card.
extern const std::array<EdidPresetTiming, 1> vx18Extra;
// Realtek chip models: the only timings that may be placed into the EDID image.
extern const std::array<EdidPresetTiming, 15> realtek;
// Realtek chip models: the only DisplayID timings that may be placed into the image.
extern const std::array<DisplayIdPresetTiming, 10> realtekDisplayId;

// The first row whose key equals key exactly (all four numbers), or null. The tables are not
// interchangeable: one key can carry different bytes in different tables.
template <std::size_t Rows, std::size_t Size>
const PresetTiming<Size>* find(const std::array<PresetTiming<Size>, Rows>& table,
                               const Device::Controller::KytEDIDDetailedTiming& key)
{
    for (const PresetTiming<Size>& row : table) {
        if (row.key == key) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace PresetTimings

}  // namespace KYTSDK
