#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace KYTSDK {

// One extension-unit selector's block, exactly as long as the device reported it. Setters edit
// bytes in place and write the whole block back, so bytes other settings own go back unchanged.
class ExtensionBlock {
public:
    ExtensionBlock() = default;
    ExtensionBlock(std::uint32_t selector, std::vector<std::uint8_t> bytes);

    std::uint32_t selector() const { return m_selector; }
    std::size_t size() const { return m_bytes.size(); }
    // True when byte `index` lies inside the block.
    bool reaches(std::size_t index) const { return index < m_bytes.size(); }

    std::uint8_t operator[](std::size_t index) const { return m_bytes.at(index); }
    std::uint8_t& operator[](std::size_t index) { return m_bytes.at(index); }
    // Bit `bit` (0 the least significant) of byte `index`.
    bool bit(std::size_t index, unsigned bit) const;
    void setBit(std::size_t index, unsigned bit, bool value);
    // Two 12-bit values packed into bytes index to index + 2: the low eight bits of each in the
    // first two bytes, their high four bits in the low and high nibble of the third.
    void twelveBitPair(std::size_t index, std::int32_t& first, std::int32_t& second) const;
    // Sends the low 12 bits of each value.
    void setTwelveBitPair(std::size_t index, std::int32_t first, std::int32_t second);
    // The high or low four bits of byte `index`; setNibble keeps the other four.
    enum class Nibble { Low, High };
    std::uint8_t nibble(std::size_t index, Nibble which) const;
    void setNibble(std::size_t index, Nibble which, std::uint8_t value);

    const std::uint8_t* data() const { return m_bytes.data(); }
    std::uint8_t* data() { return m_bytes.data(); }

private:
    std::uint32_t m_selector = 0;
    std::vector<std::uint8_t> m_bytes;
};

}  // namespace KYTSDK
