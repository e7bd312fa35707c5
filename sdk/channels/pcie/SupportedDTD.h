#pragma once

#include "core/EDIDBytes.h"
#include "kytsdk/KytFrameRate.h"
#include "kytsdk/KytResolution.h"

#include <array>
#include <cstdint>

namespace KYTSDK {

// A detailed timing the card accepts: its key and the descriptor the card gave for it.
struct SupportedDTD {
    KytResolution resolution;
    KytFrameRate frameRate;  // whole hertz over 1
    std::array<std::uint8_t, kDetailedTimingSize> descriptor{};
};

}  // namespace KYTSDK
