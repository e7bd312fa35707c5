#include "platform/ProgramBackends.h"

#include "platform/LinuxDeviceInventory.h"
#include "platform/LinuxFileChooser.h"
#include "platform/LinuxLogPorts.h"
#include "platform/LinuxProcessLauncher.h"
#include "platform/LinuxProductCatalog.h"
#include "platform/LinuxProgramTime.h"
#include "platform/LinuxRunningApps.h"
#include "platform/LinuxVideoStreams.h"
#include "platform/LinuxStaleDeviceCleanup.h"
#include "platform/SimDeviceInventory.h"
#include "platform/SimLogPorts.h"
#include "platform/SimProcessLauncher.h"
#include "platform/SimProductCatalog.h"
#include "platform/SimProgramTime.h"
#include "platform/SimRunningApps.h"
#include "platform/SimVideoStreams.h"
#include "platform/SimStaleDeviceCleanup.h"

#include "sim/ProcessBench.h"

#include <type_traits>

namespace {

// A bench backend that serves from nothing of the bench's takes no bench.
template <class SimBackend>
std::unique_ptr<SimBackend> makeSim(const std::shared_ptr<Sim::Bench>& bench)
{
    if constexpr (std::is_constructible_v<SimBackend, std::shared_ptr<Sim::Bench>>)
        return std::make_unique<SimBackend>(bench);
    else
        return std::make_unique<SimBackend>();
}

template <class Seam, class LinuxBackend, class SimBackend>
std::unique_ptr<Seam> backendFor(const std::shared_ptr<Sim::Bench>& bench)
{
    if (bench)
        return makeSim<SimBackend>(bench);
    return std::make_unique<LinuxBackend>();
}

}  // namespace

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

ProgramBackends::~ProgramBackends() = default;

const ProgramBackends& ProgramBackends::chosen()
{
    static const ProgramBackends backends(Sim::processBench());
    return backends;
}
