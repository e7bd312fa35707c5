#pragma once

#include <cstdint>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// Builds EDID images the way a capture device carries them: a base block, a CTA-861
// block and, when DisplayID timings are added, a third block with a DisplayID section
// in the fixed layout the SDK edits (header at 257, Type I data block at 261, section
// checksum at 382). Checksums are left 0 for the code under test to write.
class EdidImageBuilder {
public:
    EdidImageBuilder();

    // Descriptor slot 0 (byte 54) or 1 (byte 72) of the base block.
    EdidImageBuilder& baseDescriptor(int slot, const Bytes& descriptor);
    // A CTA data block (tag/length byte included), placed before the descriptors.
    EdidImageBuilder& ctaDataBlock(const Bytes& block);
    // The next CTA detailed timing descriptor; an all-zero one is an empty slot.
    EdidImageBuilder& ctaDescriptor(const Bytes& descriptor);
    // The next 20-byte DisplayID Type I timing; makes the image 384 bytes long.
    EdidImageBuilder& displayIdTiming(const Bytes& timing);

    Bytes build() const;

    static Bytes hex(const char* text);
    // An 18-byte detailed timing descriptor with the given pixel clock (10 kHz units) and
    // sizes; sync 88/44 pixels and 4/5 lines, image 600 x 340 mm, digital separate sync.
    static Bytes detailedTiming(std::uint32_t pixelClock, std::uint32_t horizontalActive,
                                std::uint32_t horizontalBlanking, std::uint32_t verticalActive,
                                std::uint32_t verticalBlanking);

private:
    Bytes m_base;
    Bytes m_ctaDataBlocks;
    std::vector<Bytes> m_ctaDescriptors;
    std::vector<Bytes> m_displayIdTimings;
};
