#include "platform/linux/LinuxProcessRunner.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/time.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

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

    ProcessResult run(const std::string& program, std::chrono::milliseconds timeLimit)
    {
        m_output.clear();
        return m_runner.run(program, {"-c"}, timeLimit, [this](std::string_view piece) { m_output.append(piece); });
    }

    fs::path m_folder;
    fs::path m_previousFolder;
    LinuxProcessRunner m_runner{KYTSDK::Platform::Clock::system()};
    std::string m_output;
};

TEST_F(LinuxProcessRunnerTest, StandInAnswersFromTheBenchInAFolderOfItsOwn)
{
    useBench(R"({ "consoleOutput": "FW_VER: 4.5.6\n" })");
    const ProcessResult result = run(CONSOLE_TOOL_PATH, 10000ms);
    EXPECT_EQ(result.status, ProcessResult::Status::Finished);
    EXPECT_EQ(m_output, "FW_VER: 4.5.6\n");
    EXPECT_FALSE(fs::exists(m_folder / "log")) << "the tool's log stays in its private folder";
}

TEST_F(LinuxProcessRunnerTest, ProgramsThatCannotStartAreReported)
{
    EXPECT_EQ(run((m_folder / "missing").string(), 1000ms).status, ProcessResult::Status::NotStarted);
    EXPECT_EQ(run("R-Avuvivi-Console", 1000ms).status, ProcessResult::Status::NotStarted)
        << "a bare name is never looked up";
}

TEST_F(LinuxProcessRunnerTest, ToolPastItsTimeLimitIsKilled)
{
    useBench(R"({ "consoleHangs": true })");
    const ProcessResult result = run(CONSOLE_TOOL_PATH, 0ms);
    EXPECT_EQ(result.status, ProcessResult::Status::TimedOut);
}

TEST_F(LinuxProcessRunnerTest, OutputFarBeyondThePipesCapacityIsReadToItsEnd)
{
    // 1 MiB: a tool blocks on a full pipe (64 KiB) unless it is read all the way.
    const std::string output = std::string(1 << 20, 'x') + " FW_VER: 4.5.6";
    useBench(R"({ "consoleOutput": ")" + output + R"(" })");
    EXPECT_EQ(run(CONSOLE_TOOL_PATH, 10000ms).status, ProcessResult::Status::Finished);
    EXPECT_EQ(m_output, output);
}

// Reads the system clock, and on the call the runner makes right before it waits for output
// arms a real one-shot timer whose signal lands in that wait; from the call after it, the time
// limit reads as spent. A runner that keeps its deadline across the signal then gives up at once.
class InterruptingClock final : public KYTSDK::Platform::Clock {
public:
    explicit InterruptingClock(std::chrono::milliseconds timeLimit)
        : m_timeLimit(timeLimit)
    {
    }

    TimePoint now() const override
    {
        const int call = m_calls++;
        if (call == 1) {
            itimerval timer{};
            timer.it_value.tv_usec = 20000;
            setitimer(ITIMER_REAL, &timer, nullptr);
        }
        return m_start + (call >= 2 ? m_timeLimit : Duration::zero());
    }
    void sleepFor(Duration) override {}

private:
    const std::chrono::milliseconds m_timeLimit;
    const TimePoint m_start = std::chrono::steady_clock::now();
    mutable std::atomic<int> m_calls{0};
};

void ignoreSignal(int) {}

TEST_F(LinuxProcessRunnerTest, SignalDuringTheWaitKeepsTheTimeLimit)
{
    struct sigaction handler{};
    handler.sa_handler = ignoreSignal;  // no SA_RESTART: the wait returns EINTR
    struct sigaction previous{};
    ASSERT_EQ(sigaction(SIGALRM, &handler, &previous), 0);
    useBench(R"({ "consoleHangs": true })");
    constexpr auto kTimeLimit = 10000ms;
    InterruptingClock clock(kTimeLimit);
    LinuxProcessRunner runner(clock);

    const ProcessResult result = runner.run(CONSOLE_TOOL_PATH, {"-c"}, kTimeLimit, [](std::string_view) {});

    sigaction(SIGALRM, &previous, nullptr);
    EXPECT_EQ(result.status, ProcessResult::Status::TimedOut);
}

}  // namespace
