/*
 * Looks through the bench's devices for a PCIe card with the given path and wraps it in a
 * SimCardProperties, which shares ownership of the bench and the card.
 */
#include "platform/sim/SimCardPropertySource.h"

#include "platform/sim/SimCardProperties.h"
#include "sim/Bench.h"
#include "sim/protocols/PcieProtocol.h"


namespace KYTSDK::Platform {

SimCardPropertySource::SimCardPropertySource(std::shared_ptr<Sim::Bench> bench)
    : m_bench(std::move(bench))
{
}

std::unique_ptr<CardProperties> SimCardPropertySource::open(const std::string& devicePath)
{
    for (const std::shared_ptr<Sim::BenchDevice>& device : m_bench->devices()) {
        if (device->model().family == Sim::Family::Pcie && Sim::PcieProtocol::devicePathOf(*device) == devicePath)
            return std::make_unique<SimCardProperties>(m_bench, device);
    }
    // Null tells the caller that no PCIe card has exactly this path.
    return nullptr;
}

}  // namespace KYTSDK::Platform
