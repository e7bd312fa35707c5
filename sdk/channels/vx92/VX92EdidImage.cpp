/*
 * Finds, decodes and replaces four detailed timing descriptors in a 256-byte EDID image. Two lie
 * at fixed places in the base block, two are located through byte 130 of the image.
 * appendTimings() tests each offset and so copes with an incomplete image; place() does not, so
 * checkEditable() must pass first.
 */
#include "channels/vx92/VX92EdidImage.h"

#include "core/EDIDBytes.h"
#include "core/ResultCode.h"

#include <algorithm>

namespace KYTSDK {

using Device::Controller::KytEDIDDetailedTiming;

namespace {

constexpr std::array<std::uint8_t, 8> kHeader{0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
constexpr std::size_t kBaseOffsets[] = {54, 72};
constexpr std::size_t kExtensionStart = 128;
// Byte 2 of the extension block: where its detailed timings start, counted from the block.
constexpr std::size_t kExtensionOffsetByte = 130;
// The CTA block's own header is 4 bytes, and two descriptors must end before its checksum.
constexpr std::uint8_t kFirstDescriptorOffset = 4;
// With 18-byte descriptors this is 127 - 36 = 91: the second one then ends at byte 126 of the
// block, just before the checksum at 127.
constexpr std::uint8_t kLastDescriptorOffset = 127 - 2 * kDetailedTimingSize;
constexpr std::size_t kScreenWidthByte = 21;
constexpr std::size_t kScreenHeightByte = 22;

// Joins a low byte with four high bits from a shared byte: 0x80 with 0x70 and shift 4 gives 0x780,
// or 1920.
std::uint32_t twelveBits(std::uint8_t low, std::uint8_t highNibbles, int shift)
{
    return static_cast<std::uint32_t>(low) | ((static_cast<std::uint32_t>(highNibbles) >> shift & 0x0F) << 8);
}

}  // namespace

VX92EdidImage::VX92EdidImage(const Bytes& bytes)
    : m_bytes(bytes)
{
}

KytResult VX92EdidImage::checkEditable() const
{
    const bool header = std::equal(kHeader.begin(), kHeader.end(), m_bytes.begin());
    const std::uint8_t offset = m_bytes[kExtensionOffsetByte];
    if (!header || offset < kFirstDescriptorOffset || offset > kLastDescriptorOffset)
        return ResultCode::kBadEDID;
    return ResultCode::kSuccess;
}

std::size_t VX92EdidImage::positionOffset(std::size_t position) const
{
    // With 4 in byte 130, positions 2 and 3 start at 132 and 150. With 120, position 2 would end
    // at 266, past the image, so kSize is returned.
    const std::size_t offset = position < 2 ? kBaseOffsets[position]
                                            : kExtensionStart + m_bytes[kExtensionOffsetByte] +
                                                  (position - 2) * kDetailedTimingSize;
    return offset + kDetailedTimingSize <= kSize ? offset : kSize;
}

void VX92EdidImage::appendTimings(KytList<KytEDIDDetailedTiming>& timings) const
{
    for (std::size_t position = 0; position < kPositions; ++position) {
        const std::size_t offset = positionOffset(position);
        const std::uint8_t* descriptor = m_bytes.data() + offset;
        // The offset test must come first: at kSize the pointer is one past the end and must not
        // be read. A pixel clock of 0 marks an empty descriptor.
        if (offset == kSize || (descriptor[0] == 0 && descriptor[1] == 0)) {
            timings.pushBack(KytEDIDDetailedTiming({0, 0}, {0, 1}));
            continue;
        }
        const std::uint32_t width = twelveBits(descriptor[2], descriptor[4], 4);
        const std::uint32_t height = twelveBits(descriptor[5], descriptor[7], 4);
        timings.pushBack(KytEDIDDetailedTiming({static_cast<std::int32_t>(width), static_cast<std::int32_t>(height)},
                                               {refreshRate(descriptor, width, height), 1}));
    }
}

void VX92EdidImage::place(const Descriptors& descriptors, int screenWidthCm, int screenHeightCm)
{
    m_bytes[kScreenWidthByte] = static_cast<std::uint8_t>(screenWidthCm & 0xFF);
    m_bytes[kScreenHeightByte] = static_cast<std::uint8_t>(screenHeightCm & 0xFF);
    for (std::size_t position = 0; position < kPositions; ++position)
        std::copy(descriptors[position].begin(), descriptors[position].end(), m_bytes.begin() + positionOffset(position));
    // Comes last because the checksums cover the size and descriptor bytes written above.
    fixEDIDChecksums(m_bytes.data(), kSize);
}

std::uint32_t VX92EdidImage::refreshRate(const std::uint8_t* descriptor, std::uint32_t width, std::uint32_t height)
{
    // The clock counts units of 10 kHz: 14850 is 148.5 MHz, and totals of 2200 x 1125 then give 60
    // Hz. Even the largest clock, 65535 x 10000, fits in 32 bits.
    const std::uint32_t pixelClock = static_cast<std::uint32_t>(descriptor[0]) | static_cast<std::uint32_t>(descriptor[1]) << 8;
    const std::uint32_t horizontalTotal = width + twelveBits(descriptor[3], descriptor[4], 0);
    const std::uint32_t verticalTotal = height + twelveBits(descriptor[6], descriptor[7], 0);
    if (horizontalTotal == 0 || verticalTotal == 0)
        return 0;
    // The device firmware computes in single precision; the rounding edges depend on it.
    const float rate = static_cast<float>(pixelClock * 10U * 1000U) /
                       static_cast<float>(horizontalTotal * verticalTotal);
    const bool is1440p = width == 2560 && height == 1440;
    const bool is800p = width == 1280 && height == 800;
    // 59.94 Hz style timings report as 59; where that band ends differs by size.
    if (is1440p && rate > 59.0F && rate < 59.95F)
        return 59;
    // 1920 x 1080 at 59.94 gives 59 here, where plain rounding would give 60. 1280 x 800 has no
    // such band and always rounds.
    if (!is1440p && !is800p && rate > 59.0F && rate <= 59.97F)
        return 59;
    return static_cast<std::uint32_t>(rate + 0.5F);
}

}  // namespace KYTSDK
