/*
 * Turns a device's model data, plus its serial or PCI address, into video interface paths, and
 * resolves a path back without parsing it: the candidate paths are built again and compared as
 * whole strings. Both directions therefore depend on the same two helpers, and a change to the
 * path format needs no second edit here.
 */
#include "BenchVideoPath.h"

#include "Bench.h"

#include "shared/DevicePath.h"

#include <algorithm>

namespace Sim {

namespace {

using KYTSDK::Platform::DeviceKind;

// The video function's first interface: the VideoControl interface the SDK talks to.
constexpr unsigned long kVideoInterfaceNumber = 0;
// The bench's cards all report this revision.
constexpr unsigned long kPciRevision = 0x00;

std::string usbPath(const BenchDevice& device, std::uint16_t productId)
{
    return KYTSDK::Platform::usbInterfacePath({device.model().vendorId, productId, kVideoInterfaceNumber},
                                              KYTSDK::Platform::instanceTextOf(device.serial()), DeviceKind::Video);
}

std::string pciPath(const BenchDevice& device)
{
    const ModelInfo& model = device.model();
    // The subsystem id packs two 16-bit halves, low half first in this list: 0xb128e4b2 is passed
    // as 0xe4b2, then 0xb128.
    const KYTSDK::Platform::PciFunctionIds ids{model.vendorId, model.pciDeviceId, model.pciSubsystemId & 0xffffUL,
                                               model.pciSubsystemId >> 16, kPciRevision};
    return KYTSDK::Platform::pciFunctionPath(ids, KYTSDK::Platform::pciInstanceOf(device.pciAddress()),
                                             DeviceKind::Video);
}

}  // namespace

std::vector<std::string> BenchVideoPath::of(const BenchDevice& device)
{
    std::vector<std::string> paths;
    // Tested before the bus, because the catalog's microphone rows set no bus of their own.
    if (device.model().family == Family::Microphone)
        return paths;
    if (device.model().bus == Bus::Pci) {
        paths.push_back(pciPath(device));
        return paths;
    }
    for (const std::uint16_t productId : device.usbProductIds())
        paths.push_back(usbPath(device, productId));
    return paths;
}

std::shared_ptr<BenchDevice> BenchVideoPath::find(const Bench& bench, std::string_view path)
{
    // The first match in the bench's device order is returned.
    for (const std::shared_ptr<BenchDevice>& device : bench.devices()) {
        const std::vector<std::string> paths = of(*device);
        const auto matches = [&](const std::string& own) { return own == path; };
        if (std::any_of(paths.begin(), paths.end(), matches))
            return device;
    }
    return nullptr;
}

std::uint16_t BenchVideoPath::productIdOf(const BenchDevice& device, std::string_view path)
{
    if (device.model().bus != Bus::Usb)
        return 0;
    // Only ids the device lists are tried, so a path with another product id yields 0 even when
    // the serial matches.
    for (const std::uint16_t productId : device.usbProductIds()) {
        if (usbPath(device, productId) == path)
            return productId;
    }
    return 0;
}

}  // namespace Sim
