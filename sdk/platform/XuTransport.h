#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace KYTSDK::Platform {

// A GUID in the byte order that UVC descriptors and an in-memory Windows GUID share:
// Data1, Data2 and Data3 little-endian, then the eight Data4 bytes.
using ExtensionUnitGuid = std::array<std::uint8_t, 16>;

// The extension units of one opened video device that carry the GUID asked for at open.
class XuChannel {
public:
    virtual ~XuChannel() = default;

    // Ids of the matching units, in the order the device describes them.
    virtual std::vector<std::uint32_t> unitIds() const = 0;

    // Block size of a selector as the unit reports it; 0 when the unit does not answer.
    virtual std::uint32_t queryLength(std::uint32_t unitId, std::uint32_t selector) = 0;
    // Reads exactly length bytes of a selector's block; false when the unit refuses.
    virtual bool getCurrent(std::uint32_t unitId, std::uint32_t selector, std::uint8_t* data,
                            std::size_t length) = 0;
    // Writes exactly length bytes of a selector's block; false when the unit refuses.
    virtual bool setCurrent(std::uint32_t unitId, std::uint32_t selector, const std::uint8_t* data,
                            std::size_t length) = 0;
};

// Reaches the vendor extension units of video devices, named by their device interface path.
class XuTransport {
public:
    virtual ~XuTransport() = default;

    // Null when no capture device answers to the path. The channel may hold no unit at all
    // when the device has none with this GUID (or its descriptors cannot be read).
    virtual std::unique_ptr<XuChannel> open(const std::string& devicePath,
                                            const ExtensionUnitGuid& unitGuid) = 0;
};

}  // namespace KYTSDK::Platform
