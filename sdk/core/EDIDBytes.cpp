/*
 * Finds, decodes and patches timings in a raw EDID image held by the caller, and keeps its
 * checksums consistent. The offset functions turn a timing index into a byte position, and the
 * parse and preferred-flag functions then work on a pointer to that position. They see no image
 * size, so the caller must supply a whole descriptor. No state is kept between calls. After a
 * DisplayID timing is edited, the section checksum has to be written before the block checksums,
 * because byte 382 is itself summed into byte 383.
 */
#include "core/EDIDBytes.h"

#include "core/ResultCode.h"

#include <algorithm>
#include <array>

namespace KYTSDK {

namespace {

// Used both as the position of the checksum byte and as the number of bytes before it that are
// summed.
constexpr std::size_t kChecksumIndex = kEDIDBlockSize - 1;

// Base block: the first two 18-byte descriptors.
constexpr std::array<std::size_t, 2> kBaseDescriptorOffsets = {54, 72};

// CTA-861 extension in block 1: tag 0x02, byte 2 gives where its detailed timings start
// (counted from the block start); below 4 there is no room for them after the header.
constexpr std::size_t kCtaBlockStart = kEDIDBlockSize;
constexpr std::uint8_t kCtaExtensionTag = 0x02;
constexpr std::size_t kCtaDescriptorPointerIndex = kCtaBlockStart + 2;
constexpr std::uint8_t kCtaMinimumDescriptorPointer = 4;
constexpr std::size_t kCtaBlockChecksumIndex = 2 * kEDIDBlockSize - 1;
// Public indices 2 to 4 become ordinals 0 to 2 among the non-empty CTA timings.
constexpr std::int32_t kFirstCtaDescriptorIndex = 2;
constexpr std::int32_t kLastCtaDescriptorIndex = 4;

// DisplayID section in block 2, kept at fixed positions: header at 257, one Type I
// timing data block (tag at 261, payload length at 263, timings from 264) and the
// section checksum at 382.
constexpr std::size_t kDisplayIdImageSize = 3 * kEDIDBlockSize;
constexpr std::size_t kDisplayIdSectionStart = 257;
constexpr std::size_t kDisplayIdBlockTagIndex = 261;
constexpr std::uint8_t kDisplayIdTypeITimingTag = 3;
constexpr std::size_t kDisplayIdPayloadLengthIndex = 263;
constexpr std::size_t kDisplayIdFirstTimingOffset = 264;
constexpr std::size_t kDisplayIdChecksumIndex = 382;
// Section header (4 bytes) plus data block header (3 bytes).
constexpr std::size_t kDisplayIdHeaderBytes = 7;
// 382 - 257 - 7 = 118, so the longest payload fills bytes 264 to 381 and stops just before the
// checksum byte.
constexpr std::size_t kDisplayIdMaximumPayload = kDisplayIdChecksumIndex - kDisplayIdSectionStart - kDisplayIdHeaderBytes;
constexpr std::uint8_t kDisplayIdPreferredBit = 0x80;
constexpr std::size_t kDisplayIdOptionsIndex = 3;

// AMD FreeSync vendor-specific data block: tag 3 length 8, OUI 00-00-1A, version 1,
// minimum 48 Hz (0x30), maximum 120 Hz (0x78) or 240 Hz (0xF0), then 0.
constexpr std::array<std::uint8_t, 7> kFreeSyncPrefix = {0x68, 0x1A, 0x00, 0x00, 0x01, 0x01, 0x30};
constexpr std::size_t kFreeSyncBlockSize = 9;

// 59.94 Hz style timings are reported as 59; 2560x1440 has a tighter upper bound.
constexpr float kNtscRateFloor = 59.0F;
constexpr float kNtscRateCeiling = 59.97F;
constexpr float kQhdNtscRateCeiling = 59.95F;

// Reads byte by byte, so neither the alignment of the pointer nor the byte order of the host
// matters.
std::uint32_t littleEndian16(const std::uint8_t* bytes)
{
    return static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8);
}

std::uint32_t littleEndian24(const std::uint8_t* bytes)
{
    return littleEndian16(bytes) | (static_cast<std::uint32_t>(bytes[2]) << 16);
}

// A zero pixel clock marks a slot that holds no timing; EDID text and range descriptors start with
// the same two zero bytes.
bool isEmptyDetailedTiming(const std::uint8_t* descriptor)
{
    return descriptor[0] == 0 && descriptor[1] == 0;
}

bool isEmptyDisplayIdTiming(const std::uint8_t* timing)
{
    return timing == nullptr || littleEndian24(timing) == 0;
}

bool blockChecksumIsRight(const std::uint8_t* block)
{
    return block[kChecksumIndex] == edidBlockChecksum(block, static_cast<std::int32_t>(kChecksumIndex));
}

bool hasCtaBlock(const std::uint8_t* image, std::size_t size)
{
    // The size test has to come before the reads of bytes 128 and 130, which a lone base block
    // does not have.
    return image != nullptr && size >= 2 * kEDIDBlockSize && image[kCtaBlockStart] == kCtaExtensionTag
        && image[kCtaDescriptorPointerIndex] >= kCtaMinimumDescriptorPointer;
}

// The descriptors of the CTA block end before its checksum byte, whatever the image size.
KytResult findCtaDetailedTiming(const std::uint8_t* image, std::size_t size, std::int32_t ordinal, std::size_t& offset)
{
    if (!hasCtaBlock(image, size)) {
        return ResultCode::kFailed;
    }
    std::int32_t found = 0;
    // With a pointer of 4 the slots start at 132, 150, 168, 186, 204 and 222; the next, 240, would
    // end at 258, past the checksum byte at 255. A pointer too large for even one slot skips the
    // loop and ends in kFailed.
    for (std::size_t position = kCtaBlockStart + image[kCtaDescriptorPointerIndex];
         position + kDetailedTimingSize <= kCtaBlockChecksumIndex; position += kDetailedTimingSize) {
        // Empty slots do not advance the count, so an ordinal refers to timings actually present,
        // not to slot numbers.
        if (isEmptyDetailedTiming(image + position)) {
            continue;
        }
        if (found == ordinal) {
            offset = position;
            return ResultCode::kSuccess;
        }
        ++found;
    }
    return ResultCode::kFailed;
}

// Reads up to nine bytes with no bounds check; the caller guarantees that they exist.
bool isFreeSyncBlockAt(const std::uint8_t* bytes)
{
    for (std::size_t i = 0; i < kFreeSyncPrefix.size(); ++i) {
        if (bytes[i] != kFreeSyncPrefix[i]) {
            return false;
        }
    }
    const std::uint8_t maximumRate = bytes[kFreeSyncPrefix.size()];
    return (maximumRate == 0x78 || maximumRate == 0xF0) && bytes[kFreeSyncPrefix.size() + 1] == 0x00;
}

// At 2560x1440 a 241.5 MHz clock over 2720 x 1481 total pixels gives about 59.9506 Hz, a nominal
// 60 Hz mode. The general ceiling of 59.97 would report it as 59, hence the lower limit for this
// size.
bool isNtscStyleRate(std::uint32_t width, std::uint32_t height, float refresh)
{
    if (refresh <= kNtscRateFloor) {
        return false;
    }
    if (width == 2560 && height == 1440) {
        return refresh < kQhdNtscRateCeiling;
    }
    return refresh <= kNtscRateCeiling;
}

std::uint32_t wholeRefresh(std::uint32_t width, std::uint32_t height, float refresh)
{
    // Other rates round to the nearest whole number: 59.98 becomes 60 and 143.9 becomes 144.
    return isNtscStyleRate(width, height, refresh) ? 59U : static_cast<std::uint32_t>(refresh + 0.5F);
}

// Changes one bit and keeps the other option bits. The byte is covered by both the DisplayID
// section checksum and the block checksum, so both are stale after a change.
KytResult setDisplayIdPreferredBit(std::uint8_t* timing, bool preferred)
{
    if (isEmptyDisplayIdTiming(timing)) {
        return ResultCode::kBadArgument;
    }
    if (preferred) {
        timing[kDisplayIdOptionsIndex] = static_cast<std::uint8_t>(timing[kDisplayIdOptionsIndex] | kDisplayIdPreferredBit);
    } else {
        timing[kDisplayIdOptionsIndex] = static_cast<std::uint8_t>(timing[kDisplayIdOptionsIndex] & ~kDisplayIdPreferredBit);
    }
    return ResultCode::kSuccess;
}

}  // namespace

std::uint8_t edidBlockChecksum(const std::uint8_t* bytes, std::int32_t count)
{
    std::uint32_t sum = 0;
    for (std::int32_t i = 0; bytes != nullptr && i < count; ++i) {
        sum += bytes[i];
    }
    // A sum of 300 leaves 44, giving 212, and 300 + 212 = 512. The outer modulo turns 256 into 0
    // when the sum is already a multiple of 256. Null bytes or a count of 0 also give 0.
    return static_cast<std::uint8_t>((256U - sum % 256U) % 256U);
}

KytResult fixEDIDChecksums(std::uint8_t* image, std::size_t size)
{
    // A null image ends the loop at once and still reports success.
    for (std::size_t start = 0; image != nullptr && start + kEDIDBlockSize <= size; start += kEDIDBlockSize) {
        image[start + kChecksumIndex] = edidBlockChecksum(image + start, static_cast<std::int32_t>(kChecksumIndex));
    }
    return ResultCode::kSuccess;
}

bool hasEDIDHeader(const std::uint8_t* image, std::size_t size)
{
    constexpr std::array<std::uint8_t, 8> kHeader = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
    return image != nullptr && size >= kHeader.size() && std::equal(kHeader.begin(), kHeader.end(), image);
}

KytResult verifyEDIDChecksums(const std::uint8_t* image, std::size_t size)
{
    // Tested before the pointer, so a null image of size 0 passes.
    if (size == 0) {
        return ResultCode::kSuccess;
    }
    if (image == nullptr || size % kEDIDBlockSize != 0) {
        return ResultCode::kBadEDID;
    }
    for (std::size_t start = 0; start < size; start += kEDIDBlockSize) {
        if (!blockChecksumIsRight(image + start)) {
            return ResultCode::kBadEDID;
        }
    }
    return ResultCode::kSuccess;
}

// Call this before fixEDIDChecksums: the byte it writes is part of what the third block's checksum
// covers.
KytResult setDisplayIdChecksum(std::uint8_t* image, std::size_t size)
{
    if (image == nullptr || size < kDisplayIdImageSize || image[kDisplayIdPayloadLengthIndex] > kDisplayIdMaximumPayload) {
        return ResultCode::kBadArgument;
    }
    // The sum starts at byte 257, leaving out the block's tag at 256, and ends with the payload.
    // Two timings, 40 bytes, make a count of 47, which covers bytes 257 to 303.
    const std::size_t count = image[kDisplayIdPayloadLengthIndex] + kDisplayIdHeaderBytes;
    image[kDisplayIdChecksumIndex] = edidBlockChecksum(image + kDisplayIdSectionStart, static_cast<std::int32_t>(count));
    return ResultCode::kSuccess;
}

KytResult getDetailedTimingOffset(const std::uint8_t* image, std::size_t size, std::int32_t index, std::size_t& offset)
{
    if (index >= 0 && static_cast<std::size_t>(index) < kBaseDescriptorOffsets.size()) {
        if (image == nullptr || size < kEDIDBlockSize) {
            return ResultCode::kFailed;
        }
        // The base slots are returned without checking their content, unlike the CTA ones; an
        // empty slot is rejected later by parseDetailedTiming.
        offset = kBaseDescriptorOffsets[static_cast<std::size_t>(index)];
        return ResultCode::kSuccess;
    }
    if (index >= kFirstCtaDescriptorIndex && index <= kLastCtaDescriptorIndex) {
        return findCtaDetailedTiming(image, size, index - kFirstCtaDescriptorIndex, offset);
    }
    return ResultCode::kFailed;
}

KytResult getDisplayIdTimingOffset(const std::uint8_t* image, std::size_t size, std::int32_t index, std::size_t& offset)
{
    if (image == nullptr || size < kDisplayIdImageSize || image[kDisplayIdBlockTagIndex] != kDisplayIdTypeITimingTag
        || index < 0) {
        return ResultCode::kBadArgument;
    }
    // The division drops a partial timing at the end. A payload of 60 holds three timings, the
    // last at 304; a length of 200 claims ten, but index 5 would end at 384 and is refused below.
    const std::size_t timingCount = image[kDisplayIdPayloadLengthIndex] / kDisplayIdTimingSize;
    const std::size_t position = kDisplayIdFirstTimingOffset + kDisplayIdTimingSize * static_cast<std::size_t>(index);
    // A payload length that overruns the section must not point past the checksum byte.
    if (static_cast<std::size_t>(index) >= timingCount || position + kDisplayIdTimingSize > kDisplayIdChecksumIndex) {
        return ResultCode::kBadArgument;
    }
    offset = position;
    return ResultCode::kSuccess;
}

bool hasFreeSyncDataBlock(const std::uint8_t* image, std::size_t size)
{
    if (image == nullptr || size < kFreeSyncBlockSize) {
        return false;
    }
    // Tries each byte position of the image, without following the data block lengths, and stops
    // where fewer than nine bytes remain.
    for (std::size_t position = 0; position + kFreeSyncBlockSize <= size; ++position) {
        if (isFreeSyncBlockAt(image + position)) {
            return true;
        }
    }
    return false;
}

KytResult parseDetailedTiming(const std::uint8_t* descriptor, std::uint32_t& width, std::uint32_t& height,
                              std::uint32_t& refresh)
{
    if (descriptor == nullptr || isEmptyDetailedTiming(descriptor)) {
        return ResultCode::kBadArgument;
    }
    const std::uint32_t pixelClock = littleEndian16(descriptor);  // 10 kHz units
    // The low eight bits have their own byte, and active and blanking share a byte for their upper
    // four. Bytes 0x80, 0x18, 0x71 give 0x780 = 1920 active and 0x118 = 280 blanking.
    const std::uint32_t horizontalActive = descriptor[2] | ((descriptor[4] & 0xF0U) << 4);
    const std::uint32_t horizontalBlanking = descriptor[3] | ((descriptor[4] & 0x0FU) << 8);
    const std::uint32_t verticalActive = descriptor[5] | ((descriptor[7] & 0xF0U) << 4);
    const std::uint32_t verticalBlanking = descriptor[6] | ((descriptor[7] & 0x0FU) << 8);
    const std::uint64_t totalPixels = static_cast<std::uint64_t>(horizontalActive + horizontalBlanking)
        * (verticalActive + verticalBlanking);
    // Guards the division below.
    if (totalPixels == 0) {
        return ResultCode::kBadArgument;
    }
    // A stored clock of 14850 is 148.5 MHz; over 2200 x 1125 total pixels that is 60 Hz. The
    // 16-bit clock keeps the rate at or below 655,350,000, so it fits the 32-bit refresh.
    const float rate = static_cast<float>(static_cast<std::uint64_t>(pixelClock) * 10U * 1000U)
        / static_cast<float>(totalPixels);
    width = horizontalActive;
    height = verticalActive;
    refresh = wholeRefresh(horizontalActive, verticalActive, rate);
    return ResultCode::kSuccess;
}

KytResult parseDisplayIdTiming(const std::uint8_t* timing, std::uint32_t& width, std::uint32_t& height,
                               std::uint32_t& refresh, bool& preferred)
{
    if (isEmptyDisplayIdTiming(timing)) {
        return ResultCode::kBadArgument;
    }
    const std::uint32_t storedClock = littleEndian24(timing);
    const std::uint32_t storedHorizontalActive = littleEndian16(timing + 4);
    const std::uint32_t storedHorizontalBlanking = littleEndian16(timing + 6);
    const std::uint32_t storedVerticalActive = littleEndian16(timing + 12);
    const std::uint32_t storedVerticalBlanking = littleEndian16(timing + 14);
    // The stored values are each one less than the real ones; the rate is taken from
    // them as stored, without adding the ones back.
    const std::uint64_t storedTotals = static_cast<std::uint64_t>(storedHorizontalActive + storedHorizontalBlanking)
        * (storedVerticalActive + storedVerticalBlanking);
    if (storedTotals == 0) {
        return ResultCode::kBadArgument;
    }
    // For 3840x2160 with a stored clock of 53324 and stored totals of 3998 x 2220, this gives
    // about 60.08. The real totals, 4000 x 2222, would give 59.997, which the truncation below
    // would report as 59.
    const float rate = static_cast<float>(storedClock) * 10000.0F / static_cast<float>(storedTotals);
    // Tiny stored totals give rates no 32-bit refresh can hold: not a real timing.
    if (!(rate < 4294967296.0F)) {
        // A clock of 0xFFFFFF over a total of 1 gives about 1.7e11, and converting a float beyond
        // the target's range is undefined behaviour.
        return ResultCode::kBadArgument;
    }
    width = storedHorizontalActive + 1;
    height = storedVerticalActive + 1;
    // Truncates instead of rounding, and does not use the 59 Hz rule of wholeRefresh.
    refresh = static_cast<std::uint32_t>(rate);
    preferred = (timing[kDisplayIdOptionsIndex] & kDisplayIdPreferredBit) != 0;
    return ResultCode::kSuccess;
}

KytResult setDisplayIdPreferredFlag(std::uint8_t* timing)
{
    return setDisplayIdPreferredBit(timing, true);
}

// Each call touches a single timing, so moving the preference means clearing the old timing as
// well as setting the new one.
KytResult clearDisplayIdPreferredFlag(std::uint8_t* timing)
{
    return setDisplayIdPreferredBit(timing, false);
}

}  // namespace KYTSDK
