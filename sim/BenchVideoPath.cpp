#include "BenchVideoPath.h"

#include "Bench.h"

#include "platform/DevicePath.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace Sim {

namespace {

// The video function's first interface: the VideoControl interface the SDK talks to.
constexpr unsigned kVideoInterfaceNumber = 0;
// The bench's cards all report this revision.
constexpr unsigned kPciRevision = 0x00;

std::string pathFrom(const char* hardwareId, const BenchDevice& device)
{
    return std::string("\\\\?\\") + hardwareId + "#" + KYTSDK::Platform::instanceTextOf(device.serial()) + "#" +
           std::string(KYTSDK::Platform::VideoClassGuid) + "\\global";
}

std::string usbPath(const BenchDevice& device, std::uint16_t productId)
{
    char hardwareId[40];
    std::snprintf(hardwareId, sizeof hardwareId, "usb#vid_%04x&pid_%04x&mi_%02x", device.model().vendorId, productId,
                  kVideoInterfaceNumber);
    return pathFrom(hardwareId, device);
}

std::string pciPath(const BenchDevice& device)
{
    const ModelInfo& model = device.model();
    char hardwareId[64];
    std::snprintf(hardwareId, sizeof hardwareId, "pci#ven_%04x&dev_%04x&subsys_%08lx&rev_%02x", model.vendorId,
                  model.pciDeviceId, static_cast<unsigned long>(model.pciSubsystemId), kPciRevision);
    return pathFrom(hardwareId, device);
}

bool equalIgnoringCase(std::string_view left, std::string_view right)
{
    return left.size() == right.size()
        && std::equal(left.begin(), left.end(), right.begin(), [](unsigned char a, unsigned char b) {
               return std::tolower(a) == std::tolower(b);
           });
}

}  // namespace

std::vector<std::string> BenchVideoPath::of(const BenchDevice& device)
{
    std::vector<std::string> paths;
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
    for (const std::shared_ptr<BenchDevice>& device : bench.devices()) {
        const std::vector<std::string> paths = of(*device);
        const auto matches = [&](const std::string& own) { return equalIgnoringCase(own, path); };
        if (std::any_of(paths.begin(), paths.end(), matches))
            return device;
    }
    return nullptr;
}

}  // namespace Sim
