#pragma once

#include "kytsdk/KytHDRMetadata.h"

#include <cstddef>
#include <cstdint>

namespace KYTSDK {

// Bytes of the HDR static metadata block (the HDR InfoFrame as the devices deliver it).
constexpr std::size_t kHDRMetadataBlockSize = 30;
// Bytes of the twelve metadata values: three primaries and the white point (x, y each), the
// maximum and minimum mastering luminance, MaxCLL and MaxFALL, 16-bit little-endian each.
constexpr std::size_t kHDRMetadataValuesSize = 24;

// Decodes a 30-byte HDR metadata block. The three primaries come in any order and are
// sorted by their chromaticity: red has the largest x, green the larger y of the other
// two. A block whose type byte (byte 0) is 0 carries no metadata and leaves `metadata`
// as it was; so does a null block.
void parseHDRMetadata(const std::uint8_t* block, Graph::HDR::KytHDRMetadata& metadata);

// Decodes the twelve values alone, by the same rules: for sources that deliver them without the
// InfoFrame's header (the Realtek chip puts them at another offset and has no type byte).
void decodeHDRMetadataValues(const std::uint8_t* values, Graph::HDR::KytHDRMetadata& metadata);

}  // namespace KYTSDK
