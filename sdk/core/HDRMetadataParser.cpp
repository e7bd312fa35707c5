/*
 * Turns the raw values of an HDR static metadata block into the fields of a KytHDRMetadata record.
 * Both entry points end in decodeHDRMetadataValues: the block form checks the type byte, steps
 * over the six header bytes and passes the rest on. The values are read as 16-bit numbers, the
 * primaries are put into colour order, and then the record is filled. No length is passed in, so
 * the caller must supply 30 readable bytes for a block or 24 for the values alone.
 */
#include "core/HDRMetadataParser.h"

#include <array>

namespace KYTSDK {

namespace {

// The values follow the InfoFrame's type, version, length, checksum, EOTF and descriptor id.
constexpr std::size_t kValuesOffset = 6;
// Offsets inside the values.
constexpr std::size_t kPrimariesOffset = 0;
constexpr std::size_t kWhitePointOffset = 12;
constexpr std::size_t kMaxLuminanceOffset = 16;
constexpr std::size_t kMinLuminanceOffset = 18;
constexpr std::size_t kMaxContentLightOffset = 20;
constexpr std::size_t kMaxFrameLightOffset = 22;
static_assert(kValuesOffset + kHDRMetadataValuesSize == kHDRMetadataBlockSize);
// The block gives the maximum in cd/m2, the record keeps it in 0.0001 cd/m2 like the minimum.
constexpr std::uint32_t kLuminanceScale = 10000;

struct Chromaticity {
    std::uint32_t x = 0;
    std::uint32_t y = 0;
};

// The low byte comes first, so the bytes 10 27 (hex) read as 0x2710, which is 10000.
std::uint32_t readLittleEndian16(const std::uint8_t* block, std::size_t offset)
{
    return static_cast<std::uint32_t>(block[offset]) | (static_cast<std::uint32_t>(block[offset + 1]) << 8);
}

Chromaticity readChromaticity(const std::uint8_t* block, std::size_t offset)
{
    return {readLittleEndian16(block, offset), readLittleEndian16(block, offset + 2)};
}

struct SortedPrimaries {
    Chromaticity red;
    Chromaticity green;
    Chromaticity blue;
};

// Ties keep the lower index, so a block of three equal primaries stays in its order.
SortedPrimaries sortPrimaries(const std::array<Chromaticity, 3>& primaries)
{
    std::size_t red = 0;
    for (std::size_t i = 1; i < primaries.size(); ++i) {
        if (primaries[i].x > primaries[red].x) {
            red = i;
        }
    }
    // These are the two indices left over, in rising order: red 0 leaves 1 and 2, red 1 leaves 0
    // and 2, red 2 leaves 0 and 1.
    const std::size_t first = red == 0 ? 1 : 0;
    const std::size_t second = red == 2 ? 1 : 2;
    // With (13250, 34500), (7500, 3000) and (34000, 16000), red is index 2; then 34500 >= 3000
    // makes index 0 green and index 1 blue.
    const bool firstIsGreen = primaries[first].y >= primaries[second].y;
    const std::size_t green = firstIsGreen ? first : second;
    const std::size_t blue = firstIsGreen ? second : first;
    return {primaries[red], primaries[green], primaries[blue]};
}

}  // namespace

void parseHDRMetadata(const std::uint8_t* block, Graph::HDR::KytHDRMetadata& metadata)
{
    // The null test has to come first, because the second test already reads the block.
    if (block == nullptr || block[0] == 0) {
        return;
    }
    decodeHDRMetadataValues(block + kValuesOffset, metadata);
}

void decodeHDRMetadataValues(const std::uint8_t* values, Graph::HDR::KytHDRMetadata& metadata)
{
    const std::array<Chromaticity, 3> primaries = {readChromaticity(values, kPrimariesOffset),
                                                   readChromaticity(values, kPrimariesOffset + 4),
                                                   readChromaticity(values, kPrimariesOffset + 8)};
    const SortedPrimaries sorted = sortPrimaries(primaries);
    const Chromaticity whitePoint = readChromaticity(values, kWhitePointOffset);
    metadata.greenPrimaryX = sorted.green.x;
    metadata.greenPrimaryY = sorted.green.y;
    metadata.bluePrimaryX = sorted.blue.x;
    metadata.bluePrimaryY = sorted.blue.y;
    metadata.redPrimaryX = sorted.red.x;
    metadata.redPrimaryY = sorted.red.y;
    metadata.whitePointX = whitePoint.x;
    metadata.whitePointY = whitePoint.y;
    // 1000 cd/m2 becomes 10,000,000. The largest input, 65535, gives 655,350,000, which still fits
    // 32 bits.
    metadata.maxMasteringLuminance = readLittleEndian16(values, kMaxLuminanceOffset) * kLuminanceScale;
    metadata.minMasteringLuminance = readLittleEndian16(values, kMinLuminanceOffset);
    metadata.maxContentLightLevel = readLittleEndian16(values, kMaxContentLightOffset);
    metadata.maxFrameLightLevel = readLittleEndian16(values, kMaxFrameLightOffset);
}

}  // namespace KYTSDK
