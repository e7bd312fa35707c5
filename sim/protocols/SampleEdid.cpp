/*
 * Builds a fixed EDID by laying known bytes over a zero-filled buffer, with one timing descriptor
 * shared by both blocks, and sets the checksums last because they depend on the other bytes of
 * their block.
 */
#include "sim/protocols/SampleEdid.h"

#include <algorithm>
#include <numeric>

namespace Sim {

namespace {

// 1920 x 1080 at 60 Hz, 148.5 MHz, totals 2200 x 1125 (CTA-861 VIC 16).
constexpr std::uint8_t k1080p60[18] = {0x02, 0x3A, 0x80, 0x18, 0x71, 0x38, 0x2D, 0x40, 0x58,
                                       0x2C, 0x45, 0x00, 0xA0, 0x5A, 0x00, 0x00, 0x00, 0x1E};
constexpr std::uint8_t kName[18] = {0x00, 0x00, 0x00, 0xFC, 0x00, 'B', 'E', 'N', 'C',
                                    'H', 0x0A, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20};

// Sets the block's last byte so that its 128 bytes sum to 0 modulo 256: a sum of 1000 leaves 232,
// so the byte becomes 24. The outer modulo turns 256 into 0 when nothing is left over.
void fixChecksum(Bytes& image, std::size_t block)
{
    const auto begin = image.begin() + static_cast<long>(block * 128);
    const unsigned sum = std::accumulate(begin, begin + 127, 0U);
    image[block * 128 + 127] = static_cast<std::uint8_t>((256U - sum % 256U) % 256U);
}

}  // namespace

Bytes SampleEdid::image()
{
    Bytes image(256, 0);
    const std::uint8_t header[8] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
    std::copy(std::begin(header), std::end(header), image.begin());
    image[18] = 1;     // EDID 1.3
    image[19] = 3;
    image[21] = 60;    // 60 x 34 cm
    image[22] = 34;
    image[126] = 1;    // one extension block
    std::copy(std::begin(k1080p60), std::end(k1080p60), image.begin() + 54);
    std::copy(std::begin(kName), std::end(kName), image.begin() + 72);
    image[128] = 0x02;  // CTA-861 extension, revision 3
    image[129] = 0x03;
    // Offset of the first timing within the block: with no data blocks before it, it lands at 128
    // + 4 = 132.
    image[130] = 0x04;
    std::copy(std::begin(k1080p60), std::end(k1080p60), image.begin() + 132);
    fixChecksum(image, 0);
    fixChecksum(image, 1);
    return image;
}

}  // namespace Sim
