/*
 * Decodes and edits packed fields of one extension-unit block in memory; the device sees an edit
 * only once a caller sends the block. The field accessors go through operator[], which uses
 * vector::at, so an index past the end throws std::out_of_range instead of touching foreign
 * memory.
 */
#include "controller/ExtensionBlock.h"

#include <utility>

namespace KYTSDK {

ExtensionBlock::ExtensionBlock(std::uint32_t selector, std::vector<std::uint8_t> bytes)
    : m_selector(selector), m_bytes(std::move(bytes))
{
}

bool ExtensionBlock::bit(std::size_t index, unsigned bit) const
{
    return ((*this)[index] >> bit) & 1U;
}

void ExtensionBlock::setBit(std::size_t index, unsigned bit, bool value)
{
    const auto mask = static_cast<std::uint8_t>(1U << bit);
    std::uint8_t& byte = (*this)[index];
    byte = static_cast<std::uint8_t>(value ? byte | mask : byte & ~mask);
}

void ExtensionBlock::twelveBitPair(std::size_t index, std::int32_t& first, std::int32_t& second) const
{
    const std::uint8_t highNibbles = (*this)[index + 2];
    // Bytes 0x34, 0xAB, 0x21 give first = 0x34 | 0x1 << 8 = 0x134 and second = 0xAB | 0x2 << 8 =
    // 0x2AB.
    first = (*this)[index] | (highNibbles & 0x0F) << 8;
    second = (*this)[index + 1] | (highNibbles >> 4) << 8;
}

void ExtensionBlock::setTwelveBitPair(std::size_t index, std::int32_t first, std::int32_t second)
{
    (*this)[index] = static_cast<std::uint8_t>(first & 0xFF);
    (*this)[index + 1] = static_cast<std::uint8_t>(second & 0xFF);
    (*this)[index + 2] = static_cast<std::uint8_t>((first >> 8 & 0x0F) | (second >> 8 & 0x0F) << 4);
}

std::uint8_t ExtensionBlock::nibble(std::size_t index, Nibble which) const
{
    const std::uint8_t byte = (*this)[index];
    return static_cast<std::uint8_t>(which == Nibble::High ? byte >> 4 : byte & 0x0F);
}

void ExtensionBlock::setNibble(std::size_t index, Nibble which, std::uint8_t value)
{
    std::uint8_t& byte = (*this)[index];
    const unsigned field = value & 0x0FU;
    // With byte 0xA5 and value 3, High gives 0x05 | 0x30 = 0x35 and Low gives 0xA0 | 0x03 = 0xA3.
    byte = static_cast<std::uint8_t>(which == Nibble::High ? (byte & 0x0FU) | field << 4 : (byte & 0xF0U) | field);
}

}  // namespace KYTSDK
