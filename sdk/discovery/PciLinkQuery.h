#pragma once

#include "shared/DevicePath.h"
#include "shared/SysfsRoot.h"

#include <cstdint>
#include <optional>
#include <string>

namespace KYTSDK {

// Reads the PCI Express link of the PCI function a device path names, from that function's own
// sysfs folder (current_link_speed, current_link_width, max_link_speed, max_link_width). Keeps
// no state.
class PciLinkQuery {
public:
    PciLinkQuery(const Platform::SysfsRoot& sysfs, const Platform::DevicePath& paths);

    // Writes each value that can be read and leaves the others; always true.
    bool getLinkInfo(const std::string& path, std::uint32_t& currentLinkSpeed, std::uint32_t& currentLinkWidth,
                     std::uint32_t& maxLinkSpeed, std::uint32_t& maxLinkWidth) const;

    // sysfs gives the rate per lane ("8.0 GT/s PCIe", "2.5 GT/s"); the link generation code
    // is 1 for 2.5 GT/s, 2 for 5, 3 for 8, 4 for 16, 5 for 32, 6 for 64. nullopt for any
    // other text ("Unknown").
    static std::optional<std::uint32_t> speedCodeOf(const std::string& text);
    // A lane count in decimal; nullopt when the text is not one.
    static std::optional<std::uint32_t> widthOf(const std::string& text);

private:
    const Platform::SysfsRoot& m_sysfs;
    const Platform::DevicePath& m_paths;
};

}  // namespace KYTSDK
