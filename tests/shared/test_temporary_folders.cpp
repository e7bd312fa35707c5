#include "OwnTemporaryFolder.h"

#include "sim/Bench.h"
#include "sim/BenchDiscovery.h"
#include "sim/SysfsTree.h"
#include "sim/VirtualClock.h"

#include <gst/gst.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// The device manager never destroys its bench: its sysfs tree goes when the process ends.
TEST(TemporaryFoldersTest, ABenchThatOutlivesItsProcessLeavesNothingInTheTemporaryFolder)
{
    const OwnTemporaryFolder temporary;
    EXPECT_EXIT(
        {
            gst_init(nullptr, nullptr);
            auto* const clock = new Sim::VirtualClock;
            auto* const bench = new Sim::Bench(*clock);
            std::exit(temporary.holds(bench->discovery().sysfsRoot()) ? 0 : 2);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_TRUE(temporary.isEmpty());
}

// A forked child (a death test, a process started before its exec) ends with exit() too; the
// trees of the parent it was forked from stay.
TEST(TemporaryFoldersTest, AForkedChildsEndLeavesItsParentsTreeAlone)
{
    const OwnTemporaryFolder temporary;
    const Sim::SysfsTree tree;
    EXPECT_EXIT(std::exit(0), testing::ExitedWithCode(0), "");
    EXPECT_TRUE(fs::is_directory(tree.sysRoot()));
}

// A tree destroyed early is forgotten: a folder that another program makes under the freed
// name before this process ends is not taken for its own.
TEST(TemporaryFoldersTest, TheEndLeavesAFolderMadeUnderAFreedNameAlone)
{
    const OwnTemporaryFolder temporary;
    const fs::path freed = temporary.path() / "freed";
    EXPECT_EXIT(
        {
            const fs::path base = Sim::SysfsTree().base();
            fs::create_directory(base);
            fs::create_directory_symlink(base, freed);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_TRUE(fs::is_directory(freed));
}

}  // namespace
