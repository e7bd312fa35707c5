#include "platform/sim/SimXuTransport.h"

#include "platform/PlatformServices.h"
#include "platform/sim/SimXuChannel.h"
#include "sim/Bench.h"
#include "sim/BenchVideoPath.h"
#include "sim/protocols/UvcExtensionUnitProtocol.h"

namespace KYTSDK::Platform {

SimXuTransport::SimXuTransport(std::shared_ptr<const PlatformServices> services)
    : m_services(std::move(services))
{
}

std::unique_ptr<XuChannel> SimXuTransport::open(const std::string& devicePath, const ExtensionUnitGuid& unitGuid)
{
    std::shared_ptr<Sim::BenchDevice> device = Sim::BenchVideoPath::find(*m_services->bench(), devicePath);
    if (!device)
        return nullptr;
    // The units come from the device's descriptors, which the host reads without a transfer.
    std::vector<std::uint32_t> unitIds = Sim::UvcExtensionUnitProtocol::unitsWithGuid(*device, unitGuid);
    return std::make_unique<SimXuChannel>(UvcControlPipe(m_services, std::move(device)), std::move(unitIds));
}

}  // namespace KYTSDK::Platform
