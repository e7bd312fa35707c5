#include "platform/PlatformBackends.h"

#include "platform/DiscoveryBackends.h"
#include "platform/WinNamedMutex.h"
#include "platform/linux/LinuxCameraControls.h"
#include "platform/linux/LinuxCardPropertySource.h"
#include "platform/linux/LinuxHidTransport.h"
#include "platform/linux/LinuxProcessRunner.h"
#include "platform/linux/LinuxXuTransport.h"
#include "platform/sim/SimCameraControls.h"
#include "platform/sim/SimCardPropertySource.h"
#include "platform/sim/SimChipLibrary.h"
#include "platform/sim/SimHidTransport.h"
#include "platform/sim/SimProcessRunner.h"
#include "platform/sim/SimXuTransport.h"
#include "shared/SysfsRoot.h"
#include "shared/TemporaryFolders.h"
#include "sim/Bench.h"
#include "sim/ProcessBench.h"

#include <mutex>

namespace KYTSDK::Platform {

namespace {

// Never destroyed: the Linux device seams refer to it, and controllers closed at exit still
// reach them.
const SysfsRoot& systemSysfs()
{
    static const SysfsRoot* const sysfs = new SysfsRoot;
    return *sysfs;
}

// A fresh folder that is removed with the last holder, or when the process ends if a holder
// lives on; the system's lock folder when none can be made.
std::shared_ptr<const std::filesystem::path> privateLockFolder()
{
    const auto folder = TemporaryFolders::make("kytsdk-chip-lock");
    if (!folder)
        return std::make_shared<const std::filesystem::path>(WinNamedMutex::defaultFolder());
    return std::shared_ptr<const std::filesystem::path>(new std::filesystem::path(*folder),
                                                        [](const std::filesystem::path* made) {
                                                            TemporaryFolders::remove(*made);
                                                            delete made;
                                                        });
}

struct SdkBackends {
    std::mutex mutex;
    std::shared_ptr<const PlatformBackends> backends;
};

SdkBackends& sdkBackends()
{
    static SdkBackends chosen;
    return chosen;
}

std::shared_ptr<const PlatformBackends> chooseFromProcessBench()
{
    const std::shared_ptr<Sim::Bench> bench = Sim::processBench();
    return bench ? PlatformBackends::onBench(bench) : PlatformBackends::onLinux();
}

}  // namespace

PlatformBackends::PlatformBackends() = default;

PlatformBackends::~PlatformBackends() = default;

DiscoveryBackends PlatformBackends::discovery(GMainContext* context) const
{
    return m_discovery(context);
}

std::shared_ptr<Clock> PlatformBackends::systemClock()
{
    // The system clock lives for the whole process.
    return std::shared_ptr<Clock>(&Clock::system(), [](Clock*) {});
}

std::shared_ptr<const PlatformBackends> PlatformBackends::onLinux(std::shared_ptr<Clock> clock)
{
    std::shared_ptr<PlatformBackends> backends(new PlatformBackends);
    backends->m_clock = std::move(clock);
    backends->m_xuTransport = std::make_shared<LinuxXuTransport>(systemSysfs());
    backends->m_cameraControls = std::make_shared<LinuxCameraControls>(systemSysfs());
    backends->m_cardProperties = std::make_shared<LinuxCardPropertySource>();
    // The process-wide transport lives for the whole process.
    backends->m_hid = std::shared_ptr<HidTransport>(&LinuxHidTransport::instance(), [](HidTransport*) {});
    // A real process takes real time, whatever clock the SDK's waits use.
    backends->m_processes = std::make_shared<LinuxProcessRunner>(Clock::system());
    backends->m_chipLockFolder = std::make_shared<const std::filesystem::path>(WinNamedMutex::defaultFolder());
    backends->m_discovery = [clock = backends->m_clock](GMainContext* context) {
        return DiscoveryBackends::onLinux(clock, context);
    };
    return backends;
}

std::shared_ptr<const PlatformBackends> PlatformBackends::onBench(const std::shared_ptr<Sim::Bench>& bench)
{
    std::shared_ptr<PlatformBackends> backends(new PlatformBackends);
    // The clock keeps the bench alive, so a wait never outlives the bench that paces it.
    backends->m_clock = std::shared_ptr<Clock>(bench, &bench->clock());
    backends->m_xuTransport = std::make_shared<SimXuTransport>(bench);
    backends->m_cameraControls = std::make_shared<SimCameraControls>(bench);
    backends->m_cardProperties = std::make_shared<SimCardPropertySource>(bench);
    backends->m_hid = std::make_shared<SimHidTransport>(bench);
    backends->m_processes = std::make_shared<SimProcessRunner>(bench);
    backends->m_chipLibrary = std::make_shared<SimChipLibrary>(*bench);
    // The simulated chip lives in this process: the lock of one test or program run must not
    // wait for every other run on the machine.
    backends->m_chipLockFolder = privateLockFolder();
    backends->m_discovery = [bench](GMainContext*) { return DiscoveryBackends::onBench(bench); };
    return backends;
}

std::shared_ptr<const PlatformBackends> PlatformBackends::current()
{
    SdkBackends& chosen = sdkBackends();
    std::lock_guard<std::mutex> lock(chosen.mutex);
    if (!chosen.backends)
        chosen.backends = chooseFromProcessBench();
    return chosen.backends;
}

void PlatformBackends::restart()
{
    std::shared_ptr<const PlatformBackends> backends = chooseFromProcessBench();
    SdkBackends& chosen = sdkBackends();
    std::lock_guard<std::mutex> lock(chosen.mutex);
    chosen.backends = std::move(backends);
}

}  // namespace KYTSDK::Platform
