/*
 * Builds one backend for each seam and keeps the set for the life of the process. The constructor
 * passes the bench pointer to backendFor, which picks the Linux or the simulated class from it;
 * makeSim then settles how the simulated one is constructed. chosen() does this once, with the
 * process's bench, and the seams' current() functions name the members of that set.
 */
#include "platform/ProgramBackends.h"

#include "platform/linux/LinuxDeviceInventory.h"
#include "platform/linux/LinuxFileChooser.h"
#include "platform/linux/LinuxLogPorts.h"
#include "platform/linux/LinuxProcessLauncher.h"
#include "platform/linux/LinuxProductCatalog.h"
#include "platform/linux/LinuxProgramTime.h"
#include "platform/linux/LinuxRunningApps.h"
#include "platform/linux/LinuxVideoStreams.h"
#include "platform/linux/LinuxStaleDeviceCleanup.h"
#include "platform/sim/SimDeviceInventory.h"
#include "platform/sim/SimLogPorts.h"
#include "platform/sim/SimProcessLauncher.h"
#include "platform/sim/SimProductCatalog.h"
#include "platform/sim/SimProgramTime.h"
#include "platform/sim/SimRunningApps.h"
#include "platform/sim/SimVideoStreams.h"
#include "platform/sim/SimStaleDeviceCleanup.h"

#include "sim/ProcessBench.h"

#include <type_traits>

namespace {

// A bench backend that serves from nothing of the bench's takes no bench.
template <class SimBackend>
std::unique_ptr<SimBackend> makeSim(const std::shared_ptr<Sim::Bench>& bench)
{
    // Decided at compile time: the branch not taken is discarded, so a backend without a bench
    // constructor still compiles.
    if constexpr (std::is_constructible_v<SimBackend, std::shared_ptr<Sim::Bench>>)
        return std::make_unique<SimBackend>(bench);
    else
        return std::make_unique<SimBackend>();
}

template <class Seam, class LinuxBackend, class SimBackend>
std::unique_ptr<Seam> backendFor(const std::shared_ptr<Sim::Bench>& bench)
{
    // Both classes are compiled in; only whether the pointer is null decides, at run time, which
    // one is made.
    if (bench)
        return makeSim<SimBackend>(bench);
    return std::make_unique<LinuxBackend>();
}

}  // namespace

// Each simulated backend that takes the bench gets its own shared_ptr copy of the same bench, so
// they all act on one simulated state.
ProgramBackends::ProgramBackends(const std::shared_ptr<Sim::Bench>& bench)
    : runningApps(backendFor<RunningApps, LinuxRunningApps, SimRunningApps>(bench))
    , processLauncher(backendFor<ProcessLauncher, LinuxProcessLauncher, SimProcessLauncher>(bench))
    // A file dialog asks the person at the machine, bench or not.
    , fileChooser(std::make_unique<LinuxFileChooser>())
    , time(backendFor<ProgramTime, LinuxProgramTime, SimProgramTime>(bench))
    , deviceInventory(backendFor<DeviceInventory, LinuxDeviceInventory, SimDeviceInventory>(bench))
    , videoStreams(backendFor<VideoStreams, LinuxVideoStreams, SimVideoStreams>(bench))
    , staleDeviceCleanup(backendFor<StaleDeviceCleanup, LinuxStaleDeviceCleanup, SimStaleDeviceCleanup>(bench))
    , productCatalog(backendFor<ProductCatalog, LinuxProductCatalog, SimProductCatalog>(bench))
    , logPorts(backendFor<LogPorts, LinuxLogPorts, SimLogPorts>(bench))
{
}

// Defined here, where the seam types are complete: the header only forward-declares them, and
// unique_ptr cannot delete an incomplete type.
ProgramBackends::~ProgramBackends() = default;

const ProgramBackends& ProgramBackends::chosen()
{
    // A local static is initialised once, even when threads race to the first call; a bench set up
    // after that call changes nothing here.
    static const ProgramBackends backends(Sim::processBench());
    return backends;
}
