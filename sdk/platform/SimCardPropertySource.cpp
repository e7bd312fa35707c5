/*
 * Finds a simulated card by comparing the requested path with the one PcieProtocol derives for
 * each PCIe device on the bench. The first match is wrapped in properties that share the services
 * and the device; no match gives null.
 */
#include "platform/SimCardPropertySource.h"

#include "platform/PlatformServices.h"
#include "platform/SimCardProperties.h"
#include "sim/Bench.h"
#include "sim/protocols/PcieProtocol.h"


namespace KYTSDK::Platform {

SimCardPropertySource::SimCardPropertySource(std::shared_ptr<const PlatformServices> services)
    : m_services(std::move(services))
{
}

std::unique_ptr<CardProperties> SimCardPropertySource::open(const std::string& devicePath)
{
    for (const std::shared_ptr<Sim::BenchDevice>& device : m_services->bench()->devices()) {
        if (device->model().family == Sim::Family::Pcie && Sim::PcieProtocol::devicePathOf(*device) == devicePath)
            return std::make_unique<SimCardProperties>(m_services, device);
    }
    return nullptr;
}

}  // namespace KYTSDK::Platform
