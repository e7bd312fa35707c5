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

}  // namespace KYTSDK
