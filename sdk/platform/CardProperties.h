#pragma once

#include "shared/Guid.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace KYTSDK::Platform {

// Support bits of a property query, as the kernel-streaming driver reports them.
inline constexpr std::uint32_t kCardPropertyGetSupport = 1;
inline constexpr std::uint32_t kCardPropertySetSupport = 2;

// The vendor property sets of one opened capture card. Each call answers false when the
// driver refuses it; the buffers are the caller's and are used only during the call.
class CardProperties {
public:
    virtual ~CardProperties() = default;

    // support: the bits of kCardPropertyGetSupport and kCardPropertySetSupport the property offers.
    virtual bool querySupported(const Guid& set, std::uint32_t id, std::uint32_t& support) = 0;
    // The driver fills value (at most valueSize bytes) and reports how many it wrote in returned.
    virtual bool get(const Guid& set, std::uint32_t id, const std::uint8_t* instance, std::size_t instanceSize,
                     std::uint8_t* value, std::size_t valueSize, std::size_t& returned) = 0;
    virtual bool set(const Guid& set, std::uint32_t id, const std::uint8_t* instance, std::size_t instanceSize,
                     const std::uint8_t* value, std::size_t valueSize) = 0;
};

// Reaches the property sets of capture cards, named by their device interface path.
class CardPropertySource {
public:
    virtual ~CardPropertySource() = default;

    // Null when no card answers to the path.
    virtual std::unique_ptr<CardProperties> open(const std::string& devicePath) = 0;
};

}  // namespace KYTSDK::Platform
