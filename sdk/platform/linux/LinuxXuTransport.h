#pragma once

#include "platform/XuTransport.h"
#include "platform/linux/CaptureNodeLocator.h"
#include "platform/linux/UvcDescriptorParser.h"

namespace KYTSDK::Platform {

// Extension units through uvcvideo: the units come from the VideoControl descriptors of the
// USB device in sysfs, the requests go to the function's capture node.
class LinuxXuTransport final : public XuTransport {
public:
    LinuxXuTransport(const SysfsRoot& sysfs, std::filesystem::path deviceRoot = "/dev");

    std::unique_ptr<XuChannel> open(const std::string& devicePath, const ExtensionUnitGuid& unitGuid) override;

    // The extension units of the node's own VideoControl interface, every GUID.
    std::vector<UvcExtensionUnit> extensionUnitsOf(const CaptureNode& node) const;

private:
    const SysfsRoot& m_sysfs;
    const CaptureNodeLocator m_locator;
};

}  // namespace KYTSDK::Platform
