/*
 * Assembles EDID images of two or three 128-byte blocks from hex constants and parts added by the
 * caller. The constructor fills the base block; later calls overwrite a base descriptor at once or
 * queue CTA and DisplayID parts, and return the builder so that they can be chained. Building lays
 * the queued parts out in a new image and leaves the builder unchanged, so it can be extended and
 * built again. Parts that would run past the end of the image throw std::length_error.
 */
#include "EdidImageBuilder.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

namespace {

constexpr std::size_t kBlock = 128;

// Manufacturer "TVN", product 0xB103, made week 1 of 2022, EDID 1.3, digital, 60 x 34 cm.
const char kBaseHeader[] = "00FFFFFFFFFFFF00 52CE 03B1 01000000 0120 0103 803C2278 0A"
                           "EE9104A3544C99260F50 000000 01010101010101010101010101010101";
// 1920x1080 at 60 Hz (148.5 MHz), a range-limits descriptor and the product name.
const char kPreferredTiming[] = "023A801871382D40582C450040846300001E";
// These descriptors are 18 bytes long and begin with two zero bytes, where a detailed timing has
// its pixel clock; readers tell the two kinds apart by that.
const char kRangeLimits[] = "000000FD00184B0F510F000A202020202020";
const char kProductName[] = "000000FC004F726477656C6C0A2020202020";
const char kDummyDescriptor[] = "000000100000000000000000000000000000";

// Checks against the end of the whole image, not of a single block.
void place(Bytes& image, std::size_t offset, const Bytes& bytes)
{
    if (offset + bytes.size() > image.size()) {
        throw std::length_error("EDID fixture does not fit its block");
    }
    std::copy(bytes.begin(), bytes.end(), image.begin() + static_cast<std::ptrdiff_t>(offset));
}

std::uint8_t low(std::uint32_t value)
{
    return static_cast<std::uint8_t>(value & 0xFFU);
}

// Packs bits 8 to 11 of two values into one byte, upper first: 1920 (0x780) and 280 (0x118) give
// 0x71.
std::uint8_t highNibbles(std::uint32_t upper, std::uint32_t lower)
{
    return static_cast<std::uint8_t>(((upper >> 8) & 0x0FU) << 4 | ((lower >> 8) & 0x0FU));
}

}  // namespace

Bytes EdidImageBuilder::detailedTiming(std::uint32_t pixelClock, std::uint32_t horizontalActive,
                                       std::uint32_t horizontalBlanking, std::uint32_t verticalActive,
                                       std::uint32_t verticalBlanking)
{
    constexpr std::uint32_t kWidthMm = 600;
    constexpr std::uint32_t kHeightMm = 340;
    // Low bytes come first: a clock of 14850 (0x3A02) becomes 02 3A. Sizes keep 12 bits, the low
    // eight in their own byte and the rest in a shared one; 600 x 340 mm gives 0x58, 0x54, 0x21.
    return {low(pixelClock), low(pixelClock >> 8),
            low(horizontalActive), low(horizontalBlanking), highNibbles(horizontalActive, horizontalBlanking),
            low(verticalActive), low(verticalBlanking), highNibbles(verticalActive, verticalBlanking),
            88, 44, 0x45, 0x00,
            low(kWidthMm), low(kHeightMm), highNibbles(kWidthMm, kHeightMm),
            0, 0, 0x1E};
}

Bytes EdidImageBuilder::hex(const char* text)
{
    Bytes bytes;
    std::string digits;
    for (const char* c = text; *c != '\0'; ++c) {
        // Anything but a hex digit is skipped, so constants may be grouped with spaces. The cast
        // matters because isxdigit is undefined for negative char values.
        if (std::isxdigit(static_cast<unsigned char>(*c)) != 0) {
            digits += *c;
        }
    }
    // Takes digits in pairs; a single digit left at the end is ignored.
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoul(digits.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

EdidImageBuilder::EdidImageBuilder()
    : m_base(kBlock, 0)
{
    // The header fills bytes 0 to 53, then four 18-byte descriptors follow at 54, 72, 90 and 108.
    // They end at 126, the extension count, which build fills in.
    place(m_base, 0, hex(kBaseHeader));
    place(m_base, 54, hex(kPreferredTiming));
    place(m_base, 72, hex(kRangeLimits));
    place(m_base, 90, hex(kProductName));
    place(m_base, 108, hex(kDummyDescriptor));
}

EdidImageBuilder& EdidImageBuilder::baseDescriptor(int slot, const Bytes& descriptor)
{
    // Replaces the preferred timing (slot 0) or the range limits; any slot other than 0 means byte
    // 72.
    place(m_base, slot == 0 ? 54 : 72, descriptor);
    return *this;
}

EdidImageBuilder& EdidImageBuilder::ctaDataBlock(const Bytes& block)
{
    m_ctaDataBlocks.insert(m_ctaDataBlocks.end(), block.begin(), block.end());
    return *this;
}

EdidImageBuilder& EdidImageBuilder::ctaDescriptor(const Bytes& descriptor)
{
    m_ctaDescriptors.push_back(descriptor);
    return *this;
}

EdidImageBuilder& EdidImageBuilder::displayIdTiming(const Bytes& timing)
{
    m_displayIdTimings.push_back(timing);
    return *this;
}

Bytes EdidImageBuilder::build() const
{
    const bool hasDisplayId = !m_displayIdTimings.empty();
    Bytes image(hasDisplayId ? 3 * kBlock : 2 * kBlock, 0);
    place(image, 0, m_base);
    // Byte 126 of the base block counts the extension blocks that follow.
    image[126] = hasDisplayId ? 2 : 1;

    // CTA-861 revision 3: tag, revision, descriptor offset, basic audio + YCbCr flags.
    const std::size_t cta = kBlock;
    // Counted from the start of the CTA block: four header bytes plus the data blocks, so 10 bytes
    // of data blocks put the first descriptor at 14.
    const std::size_t descriptorStart = 4 + m_ctaDataBlocks.size();
    image[cta] = 0x02;
    image[cta + 1] = 0x03;
    image[cta + 2] = static_cast<std::uint8_t>(descriptorStart);
    image[cta + 3] = 0x70;
    place(image, cta + 4, m_ctaDataBlocks);
    std::size_t offset = cta + descriptorStart;
    for (const Bytes& descriptor : m_ctaDescriptors) {
        // The block's last byte is reserved for its checksum. Without data blocks six descriptors
        // end at 112, while a seventh would end at 130 and throws. In a three-block image place
        // would not notice, as the bytes would still fit the image.
        if (offset + descriptor.size() > cta + kBlock - 1) {
            throw std::length_error("too many CTA descriptors for one block");
        }
        place(image, offset, descriptor);
        offset += descriptor.size();
    }

    if (hasDisplayId) {
        // DisplayID 1.2 extension section of 121 bytes so that its checksum lands on 382.
        const std::size_t section = 2 * kBlock;
        // The section header takes bytes 257 to 260 and its 121 bytes run from 261 to 381. The
        // data block's length counts 20 bytes per timing, so two timings give 40.
        place(image, section, {0x70, 0x12, 121, 0x00, 0x00, 0x03, 0x00,
                               static_cast<std::uint8_t>(20 * m_displayIdTimings.size())});
        // The timings start at 264, after the extension tag, the four-byte section header and the
        // three-byte data block header.
        std::size_t timing = section + 8;
        for (const Bytes& bytes : m_displayIdTimings) {
            place(image, timing, bytes);
            timing += bytes.size();
        }
    }
    return image;
}
