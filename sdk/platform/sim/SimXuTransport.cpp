#include "platform/sim/SimXuTransport.h"

#include "platform/sim/SimXuChannel.h"
#include "sim/Bench.h"
#include "sim/BenchVideoPath.h"
#include "sim/protocols/UvcExtensionUnitProtocol.h"

namespace KYTSDK::Platform {

SimXuTransport::SimXuTransport(std::shared_ptr<Sim::Bench> bench)
    : m_bench(std::move(bench))
{
}

std::unique_ptr<XuChannel> SimXuTransport::open(const std::string& devicePath, const ExtensionUnitGuid& unitGuid)
{
    std::shared_ptr<Sim::BenchDevice> device = Sim::BenchVideoPath::find(*m_bench, devicePath);
    if (!device)
        return nullptr;
    // The units come from the device's descriptors, which the host reads without a transfer.
    std::vector<std::uint32_t> unitIds = Sim::UvcExtensionUnitProtocol::unitsWithGuid(*device, unitGuid);
    // Each of a VX92's outputs is a USB device of its own, with its own control pipe.
    const std::uint16_t productId = Sim::BenchVideoPath::productIdOf(*device, devicePath);
    return std::make_unique<SimXuChannel>(UvcControlPipe(m_bench, std::move(device), productId), std::move(unitIds));
}

}  // namespace KYTSDK::Platform
