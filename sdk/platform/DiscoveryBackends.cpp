#include "platform/DiscoveryBackends.h"

#include "platform/LinuxDefaultAudioEndpoints.h"
#include "platform/LinuxSerialPortWatcher.h"
#include "platform/PlatformServices.h"
#include "platform/SimDefaultAudioEndpoints.h"
#include "platform/SimSerialPortWatcher.h"
#include "platform/linux/LinuxSourceAvailability.h"
#include "platform/sim/SimSourceAvailability.h"
#include "sim/Bench.h"
#include "sim/BenchDiscovery.h"

namespace KYTSDK::Platform {

namespace {

constexpr char SystemSysfs[] = "/sys";

}  // namespace

DiscoveryBackends DiscoveryBackends::select(const std::shared_ptr<const PlatformServices>& services,
                                            GMainContext* context)
{
    DiscoveryBackends backends;
    // The clock keeps the services that own it alive.
    backends.clock = std::shared_ptr<Clock>(services, &services->clock());
    if (Sim::Bench* const bench = services->bench()) {
        Sim::BenchDiscovery& discovery = bench->discovery();
        backends.sysfsRoot = discovery.sysfsRoot();
        backends.defaultAudio = std::make_unique<SimDefaultAudioEndpoints>(discovery);
        backends.serialPorts = std::make_unique<SimSerialPortWatcher>(discovery);
        backends.availability = std::make_unique<SimSourceAvailability>(services);
        return backends;
    }
    backends.sysfsRoot = SystemSysfs;
    backends.defaultAudio = std::make_unique<LinuxDefaultAudioEndpoints>();
    backends.serialPorts = std::make_unique<LinuxSerialPortWatcher>(SystemSysfs, context);
    backends.availability = std::make_unique<LinuxSourceAvailability>(SystemSysfs, *backends.clock);
    return backends;
}

}  // namespace KYTSDK::Platform
