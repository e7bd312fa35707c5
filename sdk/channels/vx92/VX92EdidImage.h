#pragma once

#include "kytsdk/KytEDIDDetailedTiming.h"
#include "kytsdk/KytList.h"
#include "kytsdk/KytResult.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace KYTSDK {

// The VX92's 256-byte EDID image as its controller edits it: four descriptor positions, 54 and
// 72 of the base block and the first two of the extension block, found from byte 130.
class VX92EdidImage {
public:
    static constexpr std::size_t kSize = 256;
    static constexpr std::size_t kPositions = 4;
    using Bytes = std::array<std::uint8_t, kSize>;
    using Descriptor = std::array<std::uint8_t, 18>;
    using Descriptors = std::array<Descriptor, kPositions>;

    VX92EdidImage() = default;
    explicit VX92EdidImage(const Bytes& bytes);

    const Bytes& bytes() const { return m_bytes; }
    Bytes& bytes() { return m_bytes; }

    // -41 unless the base header is 00 FF FF FF FF FF FF 00 and byte 130 leaves room for two
    // descriptors between the extension's 4-byte header and its checksum byte (4 to 91).
    KytResult checkEditable() const;

    // One entry per position, in position order; a position whose descriptor is empty, or that
    // would reach past the image, gives the empty entry (0 x 0 at 0/1).
    void appendTimings(KytList<Device::Controller::KytEDIDDetailedTiming>& timings) const;

    // Places the four descriptors (18 bytes each) and the screen size, then the block checksums.
    // Call only on an image that passed checkEditable.
    void place(const Descriptors& descriptors, int screenWidthCm, int screenHeightCm);

    // The device's refresh rule: a whole number of hertz from a descriptor's pixel clock and totals.
    static std::uint32_t refreshRate(const std::uint8_t* descriptor, std::uint32_t width, std::uint32_t height);

private:
    // nullopt-like: kSize when the position lies outside the image.
    std::size_t positionOffset(std::size_t position) const;

    Bytes m_bytes{};
};

}  // namespace KYTSDK
