#pragma once

#include <cstdint>

namespace KYTSDK::Device {

// A video source's PCI ids (its USB ids for a USB device, subsystem 0) and the PCI Express
// link of the card, or of the USB host controller a USB device hangs on. Speeds are link
// generation codes (1 for 2.5 GT/s, 2 for 5 GT/s, 3 for 8 GT/s, 4 for 16 GT/s), widths lane
// counts. A link value that cannot be read keeps the caller's value.
struct KytPCIDeviceInfo {
    std::uint32_t vendor = 0;
    std::uint32_t device = 0;
    std::uint32_t subsystem = 0;
    std::uint32_t currentLinkSpeed = 0;
    std::uint32_t currentLinkWidth = 0;
    std::uint32_t maxLinkSpeed = 0;
    std::uint32_t maxLinkWidth = 0;
};

}  // namespace KYTSDK::Device
