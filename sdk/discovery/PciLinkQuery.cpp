/*
 * Looks up the PCI function behind a device path and turns four sysfs attributes into numbers.
 * getLinkInfo finds the function's folder, then passes one attribute at a time through readInto,
 * which pairs the file read with a converter and writes the caller's variable on success alone. A
 * device that is not a PCI function, or an attribute that cannot be read or converted, leaves the
 * caller's values as they were.
 */
#include "discovery/PciLinkQuery.h"

#include <cmath>
#include <cstdlib>
#include <iterator>

namespace KYTSDK {

namespace {

// Transfer rate per lane in GT/s, one generation each, from 2.5 GT/s (code 1) upward.
constexpr double kGenerationRates[] = {2.5, 5, 8, 16, 32, 64};

// Two failures end the same way, with value untouched: the attribute is missing, or convert gives
// nullopt for its text.
template <typename Convert>
void readInto(const Platform::SysfsRoot& sysfs, const std::filesystem::path& folder, const char* attribute,
              Convert convert, std::uint32_t& value)
{
    const auto text = sysfs.readText(folder, attribute);
    if (!text)
        return;
    if (const auto converted = convert(*text))
        value = *converted;
}

}  // namespace

// Both arguments are kept as references, so they have to outlive the query.
PciLinkQuery::PciLinkQuery(const Platform::SysfsRoot& sysfs, const Platform::DevicePath& paths)
    : m_sysfs(sysfs)
    , m_paths(paths)
{
}

bool PciLinkQuery::getLinkInfo(const std::string& path, std::uint32_t& currentLinkSpeed,
                               std::uint32_t& currentLinkWidth, std::uint32_t& maxLinkSpeed,
                               std::uint32_t& maxLinkWidth) const
{
    const auto function = m_paths.busDeviceFolderOf(path);
    // A USB device's folder carries no PCI ids: only a PCI function has a link to read.
    if (!function || !m_sysfs.readText(*function, "subsystem_vendor"))
        return true;
    readInto(m_sysfs, *function, "current_link_speed", speedCodeOf, currentLinkSpeed);
    readInto(m_sysfs, *function, "current_link_width", widthOf, currentLinkWidth);
    readInto(m_sysfs, *function, "max_link_speed", speedCodeOf, maxLinkSpeed);
    readInto(m_sysfs, *function, "max_link_width", widthOf, maxLinkWidth);
    return true;
}

std::optional<std::uint32_t> PciLinkQuery::speedCodeOf(const std::string& text)
{
    char* end = nullptr;
    const double rate = std::strtod(text.c_str(), &end);
    if (end == text.c_str())
        return std::nullopt;
    // "8.0 GT/s PCIe" parses as 8.0, since strtod stops at the space; it matches index 2 and gives
    // code 3.
    for (std::size_t index = 0; index < std::size(kGenerationRates); ++index) {
        if (std::fabs(rate - kGenerationRates[index]) < 0.01)
            return static_cast<std::uint32_t>(index + 1);
    }
    return std::nullopt;
}

std::optional<std::uint32_t> PciLinkQuery::widthOf(const std::string& text)
{
    char* end = nullptr;
    const unsigned long width = std::strtoul(text.c_str(), &end, 10);
    // strtoul accepts a minus sign and gives 0 for empty text, so both are refused here.
    // Characters left after the digits also give nullopt, while "16" gives 16.
    if (text.empty() || *end != '\0' || text[0] == '-')
        return std::nullopt;
    return static_cast<std::uint32_t>(width);
}

}  // namespace KYTSDK
