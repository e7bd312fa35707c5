/*
 * Checks the one bench shared by the whole process: loaded on demand from the file named in an
 * environment variable, or installed by the caller. The first processBench() call decides and
 * later calls return the same object, until installProcessBench(nullptr) takes the decision back.
 * Without a file the result is null; a file that cannot be loaded gives an empty bench and one
 * line on stderr.
 */
#include "sim/ProcessBench.h"

#include "sim/Bench.h"
#include "sim/VirtualClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr const char* kVariable = "KYTSDK_SIM_BENCH";

class ProcessBenchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "process-bench-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        // Clears a bench left by earlier code in this process, so that each test starts undecided.
        Sim::installProcessBench(nullptr);
    }

    void TearDown() override
    {
        // The variable and the bench outlive the fixture, so both are reset before the folder
        // goes.
        unsetenv(kVariable);
        Sim::installProcessBench(nullptr);
        fs::remove_all(m_folder);
    }

    std::string write(const std::string& text) const
    {
        const std::string path = (m_folder / "bench.json").string();
        std::ofstream(path) << text;
        return path;
    }

    fs::path m_folder;
};

TEST_F(ProcessBenchTest, WithoutABenchFileThereIsNoBench)
{
    for (const bool set : {false, true}) {
        SCOPED_TRACE(set ? "set but empty" : "unset");
        if (set)
            setenv(kVariable, "", 1);
        else
            unsetenv(kVariable);
        // The first pass may already have settled the answer, so it is dropped before the variable
        // is looked at again.
        Sim::installProcessBench(nullptr);
        EXPECT_EQ(Sim::processBench(), nullptr);
    }
}

TEST_F(ProcessBenchTest, ABenchFileIsReadOnceAndAnswersInRealTime)
{
    setenv(kVariable, write(R"({"devices": [ {"model": "VX48G2", "serial": "A"}, {"model": "HZ40", "serial": "M"} ]})").c_str(), 1);
    const auto bench = Sim::processBench();
    ASSERT_NE(bench, nullptr);
    ASSERT_EQ(bench->devices().size(), 2u);
    EXPECT_EQ(bench->device("A")->model().name, "VX48G2");
    // The cast gives null for a clock of another type, which shows that a bench loaded from a file
    // does not run on virtual time.
    EXPECT_EQ(dynamic_cast<Sim::VirtualClock*>(&bench->clock()), nullptr);

    // Neither a changed file nor a changed variable makes a second bench.
    write(R"({"devices": []})");
    unsetenv(kVariable);
    EXPECT_EQ(Sim::processBench(), bench);
}

TEST_F(ProcessBenchTest, ABenchFileThatCannotBeLoadedGivesOneLineAndAnEmptyBench)
{
    struct BadFile {
        const char* name;
        std::string path;
        std::string problem;
    };
    const BadFile badFiles[] = {
        {"missing", (m_folder / "absent.json").string(), "cannot be opened: No such file or directory"},
        {"unknown model", write(R"({"devices": [ {"model": "VX99", "serial": "A"} ]})"),
         "devices[0]: unknown model \"VX99\""},
        {"endless device", "/dev/zero", "is not a regular file, not a bench file"},
    };
    for (const BadFile& badFile : badFiles) {
        SCOPED_TRACE(badFile.name);
        setenv(kVariable, badFile.path.c_str(), 1);
        Sim::installProcessBench(nullptr);
        // Capture starts just before the call that loads the file, because the error line is
        // printed there.
        testing::internal::CaptureStderr();
        const auto bench = Sim::processBench();
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(errors, std::string(kVariable) + ": " + badFile.path + ": " + badFile.problem
                              + " (serving an empty bench)\n");
        ASSERT_NE(bench, nullptr);
        EXPECT_TRUE(bench->devices().empty());
    }
}

TEST_F(ProcessBenchTest, AnInstalledBenchReplacesTheChoiceUntilItIsTakenBack)
{
    setenv(kVariable, write(R"({"devices": [ {"model": "HZ40", "serial": "M"} ]})").c_str(), 1);
    // The bench refers to this clock, so the clock is declared first and outlives it. The
    // process's own share is given up further down, before the clock leaves scope.
    Sim::VirtualClock clock;
    auto installed = std::make_shared<Sim::Bench>(clock);
    Sim::installProcessBench(installed);
    EXPECT_EQ(Sim::processBench(), installed);
    EXPECT_EQ(&Sim::processBench()->clock(), &clock);

    Sim::installProcessBench(nullptr);
    // The variable is still set, so with the installed bench gone the file is loaded now. Device
    // "M" shows where this bench came from, as the installed one had no devices.
    const auto fromFile = Sim::processBench();
    ASSERT_NE(fromFile, nullptr);
    EXPECT_NE(fromFile, installed);
    EXPECT_NE(fromFile->device("M"), nullptr);
}

}  // namespace
