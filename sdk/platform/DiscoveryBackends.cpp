/*
 * Assembles the parts that device discovery works with, either over the real system or over a
 * simulated bench. Both builders set the clock first, then the sysfs root, and hand the filled
 * struct to the caller, who owns the parts. On Linux, the port watcher and availability checks get
 * the same sysfs root that the struct carries.
 */
#include "platform/DiscoveryBackends.h"

#include "platform/linux/LinuxDefaultAudioEndpoints.h"
#include "platform/linux/LinuxSerialPortWatcher.h"
#include "platform/linux/LinuxSourceAvailability.h"
#include "platform/sim/SimDefaultAudioEndpoints.h"
#include "platform/sim/SimSerialPortWatcher.h"
#include "platform/sim/SimSourceAvailability.h"
#include "sim/Bench.h"
#include "sim/BenchDiscovery.h"

namespace KYTSDK::Platform {

namespace {

constexpr char kSystemSysfs[] = "/sys";

}  // namespace

DiscoveryBackends DiscoveryBackends::onLinux(std::shared_ptr<Clock> clock, GMainContext* context)
{
    DiscoveryBackends backends;
    backends.clock = std::move(clock);
    backends.sysfsRoot = kSystemSysfs;
    backends.defaultAudio = std::make_unique<LinuxDefaultAudioEndpoints>();
    backends.serialPorts = std::make_unique<LinuxSerialPortWatcher>(kSystemSysfs, context);
    // Reads the clock back from the struct because the parameter was emptied by the move above; it
    // must not be null.
    backends.availability = std::make_unique<LinuxSourceAvailability>(kSystemSysfs, *backends.clock);
    return backends;
}

DiscoveryBackends DiscoveryBackends::onBench(const std::shared_ptr<Sim::Bench>& bench)
{
    DiscoveryBackends backends;
    // The bench stays alive as long as discovery waits on its clock.
    backends.clock = std::shared_ptr<Clock>(bench, &bench->clock());
    Sim::BenchDiscovery& discovery = bench->discovery();
    backends.sysfsRoot = discovery.sysfsRoot();
    // These two parts take the bench's discovery object by plain reference, which does not keep
    // the bench alive; the availability part gets the shared pointer itself.
    backends.defaultAudio = std::make_unique<SimDefaultAudioEndpoints>(discovery);
    backends.serialPorts = std::make_unique<SimSerialPortWatcher>(discovery);
    backends.availability = std::make_unique<SimSourceAvailability>(bench);
    return backends;
}

}  // namespace KYTSDK::Platform
