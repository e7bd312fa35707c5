/*
 * Packs a value and its valid flag into one atomic word, so get never sees half an update.
 */
#include "channels/realtek/CachedValue.h"

namespace KYTSDK {

namespace {

constexpr std::uint64_t kValidBit = std::uint64_t{1} << 32;

}  // namespace

std::optional<std::int32_t> CachedValue::get() const
{
    const std::uint64_t packed = m_packed.load();
    if ((packed & kValidBit) == 0)
        return std::nullopt;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(packed));
}

void CachedValue::set(std::int32_t value)
{
    // Without the unsigned cast a negative value would sign-extend over the flag; -1 is stored as
    // 0x1FFFFFFFF.
    m_packed.store(kValidBit | static_cast<std::uint32_t>(value));
}

void CachedValue::invalidate()
{
    m_packed.store(0);
}

}  // namespace KYTSDK
