#include "platform/linux/LinuxProcessRunner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using KYTSDK::Platform::LinuxProcessRunner;
using KYTSDK::Platform::ProcessResult;

// The console tool's stand-in, run for real against a bench file.
class LinuxProcessRunnerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "process-runner-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        m_previousFolder = fs::current_path();
        fs::current_path(m_folder);
    }

    void TearDown() override
    {
        unsetenv("KYTSDK_SIM_BENCH");
        fs::current_path(m_previousFolder);
        fs::remove_all(m_folder);
    }

    void useBench(const std::string& state)
    {
        const fs::path file = m_folder / "bench.json";
        std::ofstream(file) << R"({ "devices": [ { "model": "VX64", "serial": "K1", "state": )" << state << " } ] }";
        setenv("KYTSDK_SIM_BENCH", file.c_str(), 1);
    }

    fs::path m_folder;
    fs::path m_previousFolder;
    LinuxProcessRunner m_runner{KYTSDK::Platform::Clock::system()};
};

TEST_F(LinuxProcessRunnerTest, StandInAnswersFromTheBenchInAFolderOfItsOwn)
{
    useBench(R"({ "consoleOutput": "FW_VER: 4.5.6\n" })");
    const ProcessResult result = m_runner.run(CONSOLE_TOOL_PATH, {"-c"}, 10000ms);
    EXPECT_EQ(result.status, ProcessResult::Status::Finished);
    EXPECT_EQ(result.output, "FW_VER: 4.5.6\n");
    EXPECT_FALSE(fs::exists(m_folder / "log")) << "the tool's log stays in its private folder";
}

TEST_F(LinuxProcessRunnerTest, ProgramsThatCannotStartAreReported)
{
    EXPECT_EQ(m_runner.run((m_folder / "missing").string(), {}, 1000ms).status, ProcessResult::Status::NotStarted);
    EXPECT_EQ(m_runner.run("R-Avuvivi-Console", {"-c"}, 1000ms).status, ProcessResult::Status::NotStarted)
        << "a bare name is never looked up";
}

TEST_F(LinuxProcessRunnerTest, ToolPastItsTimeLimitIsKilled)
{
    useBench(R"({ "consoleHangs": true })");
    const ProcessResult result = m_runner.run(CONSOLE_TOOL_PATH, {"-c"}, 0ms);
    EXPECT_EQ(result.status, ProcessResult::Status::TimedOut);
}

}  // namespace
