#include "platform/SimCardPropertySource.h"

#include "platform/PlatformServices.h"
#include "platform/SimCardProperties.h"
#include "sim/Bench.h"
#include "sim/protocols/PcieProtocol.h"

#include <algorithm>
#include <cctype>

namespace KYTSDK::Platform {

namespace {

// Device paths compare without regard to letter case, as the path lookup of real devices does.
bool samePath(const std::string& left, const std::string& right)
{
    return left.size() == right.size()
        && std::equal(left.begin(), left.end(), right.begin(), [](unsigned char a, unsigned char b) {
               return std::tolower(a) == std::tolower(b);
           });
}

}  // namespace

SimCardPropertySource::SimCardPropertySource(std::shared_ptr<const PlatformServices> services)
    : m_services(std::move(services))
{
}

std::unique_ptr<CardProperties> SimCardPropertySource::open(const std::string& devicePath)
{
    for (const std::shared_ptr<Sim::BenchDevice>& device : m_services->bench()->devices()) {
        if (device->model().family == Sim::Family::Pcie && samePath(Sim::PcieProtocol::devicePathOf(*device), devicePath))
            return std::make_unique<SimCardProperties>(m_services, device);
    }
    return nullptr;
}

}  // namespace KYTSDK::Platform
