#pragma once

#include "kytsdk/KytResult.h"

#include <cstddef>
#include <cstdint>

namespace KYTSDK {

// Byte helpers over EDID images: a 128-byte base block, a CTA-861 extension block and,
// on some models, a third block whose DisplayID section carries Type I timings. None
// of them logs; none reads or writes outside the image it is given.

constexpr std::size_t kEDIDBlockSize = 128;
constexpr std::size_t kDetailedTimingSize = 18;
constexpr std::size_t kDisplayIdTimingSize = 20;

// The byte that makes `count` bytes sum to 0 modulo 256.
std::uint8_t edidBlockChecksum(const std::uint8_t* bytes, std::int32_t count);

// True when the image starts with the EDID header 00 FF FF FF FF FF FF 00.
bool hasEDIDHeader(const std::uint8_t* image, std::size_t size);

// Writes byte 127 of every whole 128-byte block; a trailing partial block is left
// alone. Always 0.
KytResult fixEDIDChecksums(std::uint8_t* image, std::size_t size);

// 0 when every block's byte 127 is right; -41 on the first wrong block, and for an
// image that is not a whole number of blocks. A size of 0 is 0.
KytResult verifyEDIDChecksums(const std::uint8_t* image, std::size_t size);

// Writes the DisplayID section checksum (byte 382) over the section header, the data
// block header and its payload. -10 for a null image, one below 384 bytes, or a
// payload length (byte 263) above 118, which would run into the checksum byte.
KytResult setDisplayIdChecksum(std::uint8_t* image, std::size_t size);

// Offset of detailed timing descriptor `index`: 0 and 1 are bytes 54 and 72 of the base
// block, 2 to 4 the first three timings inside the CTA block. 0 with the offset, -1 when
// there is no such descriptor.
KytResult getDetailedTimingOffset(const std::uint8_t* image, std::size_t size, std::int32_t index,
                                  std::size_t& offset);

// Offset (264 + 20 index) of DisplayID Type I timing `index`; -10 when the image has no
// Type I data block holding that timing.
KytResult getDisplayIdTimingOffset(const std::uint8_t* image, std::size_t size, std::int32_t index,
                                   std::size_t& offset);

// True when the image holds the AMD FreeSync vendor-specific data block (48 to 120 Hz
// or 48 to 240 Hz).
bool hasFreeSyncDataBlock(const std::uint8_t* image, std::size_t size);

// Decodes an 18-byte detailed timing descriptor into width, height and a whole-number
// refresh rate (59.94 Hz style rates report 59). -10 for a null or empty descriptor
// and for one whose horizontal or vertical total is 0; outputs are written on success only.
KytResult parseDetailedTiming(const std::uint8_t* descriptor, std::uint32_t& width, std::uint32_t& height,
                              std::uint32_t& refresh);

// Decodes a 20-byte DisplayID Type I timing. -10 for a null or empty timing and for one
// whose stored totals are 0; outputs are written on success only.
KytResult parseDisplayIdTiming(const std::uint8_t* timing, std::uint32_t& width, std::uint32_t& height,
                               std::uint32_t& refresh, bool& preferred);

// Set or clear the preferred bit of a DisplayID Type I timing; -10 for a null or empty timing.
KytResult setDisplayIdPreferredFlag(std::uint8_t* timing);
KytResult clearDisplayIdPreferredFlag(std::uint8_t* timing);

}  // namespace KYTSDK
