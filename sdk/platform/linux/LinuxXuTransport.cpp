/*
 * Opens extension-unit channels by joining two views of one camera: its capture node, which takes
 * the requests, and its USB descriptors in sysfs, which tell the unit ids. open() locates and
 * opens the node first, then keeps the ids of the units whose GUID matches.
 */
#include "platform/linux/LinuxXuTransport.h"

#include "platform/linux/LinuxXuChannel.h"
#include "platform/linux/UvcDescriptorParser.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace KYTSDK::Platform {

namespace {

// Unformatted iterators keep bytes that look like whitespace. A file that cannot be opened gives
// an empty vector, hence no units.
std::vector<std::uint8_t> readBytes(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

}  // namespace

// m_sysfs is a reference, so the caller's SysfsRoot must outlive the transport.
LinuxXuTransport::LinuxXuTransport(const SysfsRoot& sysfs, std::filesystem::path deviceRoot)
    : m_sysfs(sysfs)
    , m_locator(sysfs, std::move(deviceRoot))
{
}

std::unique_ptr<XuChannel> LinuxXuTransport::open(const std::string& devicePath, const ExtensionUnitGuid& unitGuid)
{
    const auto node = m_locator.find(devicePath);
    if (!node)
        return nullptr;
    auto v4l2Node = std::make_unique<V4l2Node>(node->deviceNode.string());
    if (!v4l2Node->isOpen())
        return nullptr;
    std::vector<std::uint32_t> unitIds;
    for (const UvcExtensionUnit& unit : extensionUnitsOf(*node)) {
        if (unit.guid == unitGuid)
            unitIds.push_back(unit.unitId);
    }
    // A camera without a matching unit still gets a channel, with an empty id list; null means
    // that the node was not found or not opened.
    return std::make_unique<LinuxXuChannel>(std::move(v4l2Node), std::move(unitIds));
}

// The descriptors file lists every function of a composite device; a unit id is only
// meaningful on the node of the interface that holds it.
std::vector<UvcExtensionUnit> LinuxXuTransport::extensionUnitsOf(const CaptureNode& node) const
{
    // Without the interface number the units of different functions cannot be told apart, so none
    // is returned.
    const auto interfaceNumber = m_sysfs.readHex(node.interfaceFolder, "bInterfaceNumber");
    if (!interfaceNumber)
        return {};
    std::vector<UvcExtensionUnit> units =
        UvcDescriptorParser::extensionUnits(readBytes(node.interfaceFolder.parent_path() / "descriptors"));
    units.erase(std::remove_if(units.begin(), units.end(),
                               [&](const UvcExtensionUnit& unit) { return unit.interfaceNumber != *interfaceNumber; }),
                units.end());
    return units;
}

}  // namespace KYTSDK::Platform
