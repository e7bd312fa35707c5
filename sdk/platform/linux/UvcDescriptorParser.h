#pragma once

#include "platform/XuTransport.h"

#include <cstdint>
#include <vector>

namespace KYTSDK::Platform {

struct UvcExtensionUnit {
    std::uint8_t interfaceNumber = 0;  // of the VideoControl interface that holds the unit
    std::uint8_t unitId = 0;
    ExtensionUnitGuid guid{};
    std::uint8_t numControls = 0;
    std::vector<std::uint8_t> selectors;  // from bmControls: bit n set means selector n + 1, up to 255
};

// Walks the raw descriptors of a USB device (the sysfs "descriptors" file: the device
// descriptor, then every configuration with its interface and class-specific descriptors).
class UvcDescriptorParser {
public:
    static std::vector<UvcExtensionUnit> extensionUnits(const std::vector<std::uint8_t>& descriptors);
};

}  // namespace KYTSDK::Platform
