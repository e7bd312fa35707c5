#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

namespace KYTSDK {

// A 32-bit value with its valid flag, read and written together without a lock, so that
// cache hits need not wait for the chip lock.
class CachedValue {
public:
    std::optional<std::int32_t> get() const;
    void set(std::int32_t value);
    void invalidate();

private:
    // Bit 32 is the valid flag, the low 32 bits the value.
    std::atomic<std::uint64_t> m_packed{0};
};

}  // namespace KYTSDK
