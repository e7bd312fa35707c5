// The EDID, HDR and colour helpers take any bytes as an image of exactly the input's
// size (heap-allocated, so the address sanitizer sees any read past its end). Every
// offset they give must leave the whole descriptor inside the image, and fixed
// checksums must verify.
#include "core/ColorConversion.h"
#include "core/EDIDBytes.h"
#include "core/HDRMetadataParser.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>

namespace {

using namespace KYTSDK;

// Unlike assert, this also stops the run in builds with NDEBUG; the fuzzer reports the abort as a
// crash.
void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

void checkDetailedTimings(const std::uint8_t* image, std::size_t size)
{
    // Starts at -1 so that a negative index is tried too; a refused index is skipped, not counted
    // as a failure.
    for (std::int32_t index = -1; index <= 5; ++index) {
        std::size_t offset = 0;
        if (getDetailedTimingOffset(image, size, index, offset) != 0) {
            continue;
        }
        require(offset + kDetailedTimingSize <= size);
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        std::uint32_t refresh = 0;
        parseDetailedTiming(image + offset, width, height, refresh);
    }
}

// Takes a writable image, since the preferred flag and the checksum are changed in place.
void checkDisplayIdTimings(std::uint8_t* image, std::size_t size)
{
    for (std::int32_t index = -1; index <= 13; ++index) {
        std::size_t offset = 0;
        if (getDisplayIdTimingOffset(image, size, index, offset) != 0) {
            continue;
        }
        require(offset + kDisplayIdTimingSize <= size);
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        std::uint32_t refresh = 0;
        bool preferred = false;
        // Only a descriptor that the parser accepts must also let its flag be set and cleared.
        if (parseDisplayIdTiming(image + offset, width, height, refresh, preferred) == 0) {
            require(setDisplayIdPreferredFlag(image + offset) == 0);
            require(clearDisplayIdPreferredFlag(image + offset) == 0);
        }
    }
    setDisplayIdChecksum(image, size);
}

void checkChecksums(std::uint8_t* image, std::size_t size)
{
    // Arbitrary bytes seldom carry right checksums, so the result is ignored; the call is there
    // for its reads.
    verifyEDIDChecksums(image, size);
    require(fixEDIDChecksums(image, size) == 0);
    // Fixing must succeed at every size, but the result has to verify only for whole blocks. Size
    // 0 counts as whole, as 0 % kEDIDBlockSize is 0.
    if (size % kEDIDBlockSize == 0) {
        require(verifyEDIDChecksums(image, size) == 0);
    }
}

// Gives 0 when fewer than four bytes are left: with 10 bytes, index 8 would need 12. The memcpy
// allows any alignment.
std::int32_t signedAt(const std::uint8_t* data, std::size_t size, std::size_t index)
{
    std::int32_t value = 0;
    if (index + sizeof value <= size) {
        std::memcpy(&value, data + index, sizeof value);
    }
    return value;
}

void checkColours(const std::uint8_t* data, std::size_t size)
{
    std::int32_t first = 0;
    std::int32_t second = 0;
    std::int32_t third = 0;
    rgbToHsv(signedAt(data, size, 0), signedAt(data, size, 4), signedAt(data, size, 8), first, second, third);
    const std::int32_t saturation = signedAt(data, size, 4);
    hsvToRgb(signedAt(data, size, 0), saturation, signedAt(data, size, 8), first, second, third);
    // Without saturation the value is passed through as it came.
    for (const std::int32_t channel : {first, second, third}) {
        require(saturation == 0 || (channel >= 0 && channel <= 255));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // An empty input still gets one byte of storage, while the helpers are told size 0.
    const auto image = std::make_unique<std::uint8_t[]>(size == 0 ? 1 : size);
    std::memcpy(image.get(), data, size);
    hasFreeSyncDataBlock(image.get(), size);
    checkDetailedTimings(image.get(), size);
    checkDisplayIdTimings(image.get(), size);
    // The descriptor is taken from the very end of the image, so a parser that reads one byte too
    // many leaves the allocation.
    if (size >= kDetailedTimingSize) {
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        std::uint32_t refresh = 0;
        parseDetailedTiming(image.get() + size - kDetailedTimingSize, width, height, refresh);
    }
    if (size >= kHDRMetadataBlockSize) {
        Graph::HDR::KytHDRMetadata metadata;
        parseHDRMetadata(image.get() + size - kHDRMetadataBlockSize, metadata);
    }
    checkChecksums(image.get(), size);
    // Reads the input itself, as the image has been rewritten by now.
    checkColours(data, size);
    return 0;
}
