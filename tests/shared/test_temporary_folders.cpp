#include "sim/Bench.h"
#include "sim/BenchDiscovery.h"
#include "sim/SysfsTree.h"
#include "sim/VirtualClock.h"

#include <gst/gst.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

// Each test's temporary folder (TMPDIR) is a folder of its own, so what a process leaves there
// is seen whatever other tests of the machine make in /tmp meanwhile.
class TemporaryFoldersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const char* const previous = std::getenv("TMPDIR"))
            m_previous = previous;
        std::string pattern = (fs::temp_directory_path() / "ordwell-test-tmp-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_own = fs::canonical(pattern);
        ::setenv("TMPDIR", m_own.c_str(), 1);
    }

    void TearDown() override
    {
        if (m_previous)
            ::setenv("TMPDIR", m_previous->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
        fs::remove_all(m_own);
    }

    fs::path m_own;
    std::optional<std::string> m_previous;
};

// The device manager never destroys its bench: its sysfs tree goes when the process ends.
TEST_F(TemporaryFoldersTest, ABenchThatOutlivesItsProcessLeavesNothingInTheTemporaryFolder)
{
    const std::string own = m_own.string() + "/";
    EXPECT_EXIT(
        {
            gst_init(nullptr, nullptr);
            auto* const clock = new Sim::VirtualClock;
            auto* const bench = new Sim::Bench(*clock);
            const bool inOwnFolder = bench->discovery().sysfsRoot().string().starts_with(own);
            std::exit(inOwnFolder ? 0 : 2);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_TRUE(fs::is_empty(m_own));
}

// A forked child (a death test, a process started before its exec) ends with exit() too; the
// trees of the parent it was forked from stay.
TEST_F(TemporaryFoldersTest, AForkedChildsEndLeavesItsParentsTreeAlone)
{
    const Sim::SysfsTree tree;
    EXPECT_EXIT(std::exit(0), testing::ExitedWithCode(0), "");
    EXPECT_TRUE(fs::is_directory(tree.sysRoot()));
}

TEST_F(TemporaryFoldersTest, ATreeDestroyedWhileItsProcessRunsGoesAtOnce)
{
    const fs::path base = Sim::SysfsTree().base();
    EXPECT_TRUE(base.string().starts_with(m_own.string() + "/"));
    EXPECT_FALSE(fs::exists(base));
}

}  // namespace
