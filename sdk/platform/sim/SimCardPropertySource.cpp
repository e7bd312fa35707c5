#include "platform/sim/SimCardPropertySource.h"

#include "platform/sim/SimCardProperties.h"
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

SimCardPropertySource::SimCardPropertySource(std::shared_ptr<Sim::Bench> bench)
    : m_bench(std::move(bench))
{
}

std::unique_ptr<CardProperties> SimCardPropertySource::open(const std::string& devicePath)
{
    for (const std::shared_ptr<Sim::BenchDevice>& device : m_bench->devices()) {
        if (device->model().family == Sim::Family::Pcie && samePath(Sim::PcieProtocol::devicePathOf(*device), devicePath))
            return std::make_unique<SimCardProperties>(m_bench, device);
    }
    return nullptr;
}

}  // namespace KYTSDK::Platform
