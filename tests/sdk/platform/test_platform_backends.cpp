/*
 * Checks which implementation stands behind each platform seam, and how long that choice and its
 * resources last. A set of backends is built for a bench or for Linux, and a helper names the type
 * found at each seam so that the whole set can be compared in one step. The later tests follow the
 * chip-lock folder of a bench through release and process exit, and the backends the SDK holds
 * while the installed bench changes.
 */
#include "platform/PlatformBackends.h"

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
#include "platform/WinNamedMutex.h"

#include "InstalledBench.h"
#include "OwnTemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>

namespace {

using namespace KYTSDK::Platform;

// Asks for the concrete type behind an interface pointer. A null seam gives false, since a
// dynamic_cast of a null pointer yields null.
template <typename Backend, typename Seam>
bool is(const std::shared_ptr<Seam>& seam)
{
    return dynamic_cast<Backend*>(seam.get()) != nullptr;
}

// Which backend serves each seam: "bench", "linux", or "none".
std::map<std::string, std::string> servingBackends(const PlatformBackends& backends)
{
    // "none" covers a missing backend as well as one of some other type, so an unexpected
    // implementation fails the comparison.
    const auto either = [](bool onBench, bool onLinux) { return onBench ? "bench" : onLinux ? "linux" : "none"; };
    // The chip entry passes a fixed false for Linux, as there is no Linux type to test for; it can
    // only become "bench" or "none".
    return {
        {"xu", either(is<SimXuTransport>(backends.xuTransport()), is<LinuxXuTransport>(backends.xuTransport()))},
        {"camera", either(is<SimCameraControls>(backends.cameraControls()),
                          is<LinuxCameraControls>(backends.cameraControls()))},
        {"card", either(is<SimCardPropertySource>(backends.cardProperties()),
                        is<LinuxCardPropertySource>(backends.cardProperties()))},
        {"hid", either(is<SimHidTransport>(backends.hid()), is<LinuxHidTransport>(backends.hid()))},
        {"process", either(is<SimProcessRunner>(backends.processes()), is<LinuxProcessRunner>(backends.processes()))},
        {"chip", either(dynamic_cast<SimChipLibrary*>(backends.chipLibrary()) != nullptr, false)},
    };
}

const std::map<std::string, std::string> kAllBench = {{"xu", "bench"},   {"camera", "bench"}, {"card", "bench"},
                                                      {"hid", "bench"},  {"process", "bench"}, {"chip", "bench"}};
// The chip libraries have no Linux backend.
const std::map<std::string, std::string> kAllLinux = {{"xu", "linux"},  {"camera", "linux"},  {"card", "linux"},
                                                      {"hid", "linux"}, {"process", "linux"}, {"chip", "none"}};

TEST(PlatformBackendsTest, ABenchServesEverySeamOnItsClock)
{
    // Declared before the backends, so it is destroyed after the bench that refers to it.
    Sim::VirtualClock clock;
    const auto backends = PlatformBackends::onBench(std::make_shared<Sim::Bench>(clock));
    EXPECT_EQ(servingBackends(*backends), kAllBench);
    // Compares addresses: the backends must hand out this very clock, not another one showing the
    // same time.
    EXPECT_EQ(&backends->clock(), &clock);
}

TEST(PlatformBackendsTest, WithoutABenchTheLinuxBackendsServe)
{
    const auto backends = PlatformBackends::onLinux();
    EXPECT_EQ(servingBackends(*backends), kAllLinux);
    EXPECT_EQ(&backends->clock(), &Clock::system());
}

// A simulated chip is this process's alone: its lock must not queue behind every other process
// on the machine that runs a bench; a real chip's lock stays machine-wide.
TEST(PlatformBackendsTest, EachBenchLocksItsChipInAFolderOfItsOwn)
{
    Sim::VirtualClock clock;
    // Not const, unlike the second one, because it is released further down.
    auto first = PlatformBackends::onBench(std::make_shared<Sim::Bench>(clock));
    const auto second = PlatformBackends::onBench(std::make_shared<Sim::Bench>(clock));
    // A copy of the path, which is still needed after its owner is gone.
    const std::filesystem::path folder = first->chipLockFolder();
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // Two benches in one process get different folders even though they share a clock, so one
    // chip's lock does not hold up the other's.
    EXPECT_NE(folder, second->chipLockFolder());
    EXPECT_NE(folder, WinNamedMutex::defaultFolder());
    EXPECT_EQ(PlatformBackends::onLinux()->chipLockFolder(), WinNamedMutex::defaultFolder());

    first.reset();
    // Releasing the backends removes the folder from disk.
    EXPECT_FALSE(std::filesystem::exists(folder));
}

// The device manager never releases its backends: their chip-lock folder goes when the process
// ends.
TEST(PlatformBackendsTest, BenchBackendsThatOutliveTheirProcessLeaveNoChipLockFolder)
{
    const OwnTemporaryFolder temporary;
    // The block runs in a child process. Both objects are created with new and never deleted, so
    // no destructor of the backends removes the folder; that is left to what std::exit runs. The
    // child exits with 0 only if its lock folder lies inside the temporary one. Otherwise it exits
    // with 2 and the test fails, because an empty temporary folder would then prove nothing.
    EXPECT_EXIT(
        {
            auto* const clock = new Sim::VirtualClock;
            const auto bench = std::make_shared<Sim::Bench>(*clock);
            const auto* const backends = new std::shared_ptr<const PlatformBackends>(PlatformBackends::onBench(bench));
            std::exit(temporary.holds((*backends)->chipLockFolder()) ? 0 : 2);
        },
        testing::ExitedWithCode(0), "");
    // Checked in the parent, once the child has ended.
    EXPECT_TRUE(temporary.isEmpty());
}

TEST(PlatformBackendsTest, TheSdkChoosesFromTheProcessBenchOnlyWhenItRestarts)
{
    {
        // Lives until the inner scope closes, and the last check of the test depends on that end.
        const InstalledBench installed;
        const auto chosen = PlatformBackends::current();
        EXPECT_EQ(servingBackends(*chosen), kAllBench);
        EXPECT_EQ(&chosen->clock(), &installed.clock());

        // Until the next restart the SDK keeps the backends it chose.
        Sim::installProcessBench(nullptr);
        // The bench is no longer installed, yet the same object comes back: a call to current()
        // does not look for a bench again.
        EXPECT_EQ(PlatformBackends::current(), chosen);
    }
    // The end of the scope has destroyed the InstalledBench. With no process bench in place, the
    // new choice falls on Linux.
    EXPECT_EQ(servingBackends(*PlatformBackends::current()), kAllLinux);
}

}  // namespace
