/*
 * Checks the host side of a bench: how the "host" section of a bench file is read, and how the
 * bench's host then answers. The BenchHostFile cases parse short texts and look at the status or
 * at what was read. The BenchHostTest cases drive a Bench on a virtual clock: they set the running
 * apps or a program's answer first, then query or start it, and read the effect from the answer,
 * the call log and the time slept.
 */
#include "sim/Bench.h"
#include "sim/BenchFile.h"
#include "sim/VirtualClock.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

namespace {

using Outcome = Sim::HostProcessAnswer::Outcome;
using namespace std::chrono_literals;

struct HostErrorCase {
    const char* name;
    const char* host;
    const char* problem;
};

// Processes are keyed, so a problem names the program path; devices are a list, so it names the
// index. An empty app name gets the same message as a list of the wrong type.
const HostErrorCase kHostErrors[] = {
    {"not an object", R"([])", "host: must be an object"},
    {"misspelt field", R"({"runningApp": []})", "host: unknown field \"runningApp\""},
    {"running apps not a list", R"({"runningApps": "Flowdesk"})", "host: \"runningApps\" must be an array of names"},
    {"empty running app name", R"({"runningApps": [""]})", "host: \"runningApps\" must be an array of names"},
    {"processes not an object", R"({"processes": []})", "host: \"processes\" must be an object keyed by program path"},
    {"relative program", R"({"processes": {"tool": {}}})",
     "host: processes[\"tool\"]: the program must be an absolute path"},
    {"unknown outcome", R"({"processes": {"/bin/tool": {"outcome": "crashes"}}})",
     "host: processes[\"/bin/tool\"]: \"outcome\" must be \"finishes\", \"hangs\" or \"failsToStart\""},
    {"exit code of wrong type", R"({"processes": {"/bin/tool": {"exitCode": "1"}}})",
     "host: processes[\"/bin/tool\"]: \"exitCode\" must be a whole number"},
    {"misspelt answer field", R"({"processes": {"/bin/tool": {"stdout": ""}}})",
     "host: processes[\"/bin/tool\"]: unknown field \"stdout\""},
    {"devices not a list", R"({"devices": {}})", "host: \"devices\" must be an array"},
    {"device without hardware ids", R"({"devices": [{"friendlyName": "Cam"}]})",
     "host: devices[0]: \"hardwareIds\" must be a non-empty array of texts"},
    {"device name of wrong type", R"({"devices": [{"hardwareIds": ["A"], "friendlyName": 1}]})",
     "host: devices[0]: \"friendlyName\" must be a text"},
    {"misspelt device field", R"({"devices": [{"hardwareIds": ["A"], "name": "Cam"}]})",
     "host: devices[0]: unknown field \"name\""},
};

TEST(BenchHostFile, ErrorsNameTheFieldInTheHostSection)
{
    for (const HostErrorCase& errorCase : kHostErrors) {
        SCOPED_TRACE(errorCase.name);
        // The empty device list is valid, so an error here has to come from the host text that is
        // put in behind it.
        const Sim::BenchFile file =
            Sim::BenchFile::parse(std::string(R"({"devices": [], "host": )") + errorCase.host + "}", "bench.json");
        // Compares the whole message, so the problems in this table must be complete.
        EXPECT_EQ(file.status().message(), std::string("bench.json: ") + errorCase.problem);
    }
}

TEST(BenchHostFile, ReadsRunningAppsAndProcessAnswers)
{
    const Sim::BenchFile file = Sim::BenchFile::parse(R"({"devices": [], "host": {
        "runningApps": ["Capvault 4", "Flowdesk"],
        "processes": {"/opt/maker/setup": {"exitCode": 2, "output": "done\n"},
                      "/opt/maker/stuck": {"outcome": "hangs"},
                      "/opt/maker/broken": {"outcome": "failsToStart"}}}})",
                                                      "bench.json");
    ASSERT_TRUE(file.status().ok()) << file.status().message();
    EXPECT_EQ(file.host().runningApps, (std::vector<std::string>{"Capvault 4", "Flowdesk"}));
    ASSERT_EQ(file.host().processes.size(), 3u);
    const Sim::HostProcessAnswer& setup = file.host().processes.at("/opt/maker/setup");
    // The entry gives no outcome, so this is the default when one is left out.
    EXPECT_EQ(setup.outcome, Outcome::Finishes);
    EXPECT_EQ(setup.exitCode, 2);
    EXPECT_EQ(setup.output, "done\n");
    EXPECT_EQ(file.host().processes.at("/opt/maker/stuck").outcome, Outcome::Hangs);
    EXPECT_EQ(file.host().processes.at("/opt/maker/broken").outcome, Outcome::FailsToStart);
}

TEST(BenchHostFile, ReadsTheHostsOwnDevices)
{
    // The doubled backslashes are JSON escapes for a single one, which the C++ literal below
    // spells the same way.
    const Sim::BenchFile file = Sim::BenchFile::parse(R"({"devices": [], "host": {"devices": [
        {"hardwareIds": ["ROOT\\TORVSWCTLVCAM1", "VCAM"], "friendlyName": "Camera 1"},
        {"hardwareIds": ["ROOT\\TORVSWCTLVCAM3"]}]}})",
                                                      "bench.json");
    ASSERT_TRUE(file.status().ok()) << file.status().message();
    ASSERT_EQ(file.host().devices.size(), 2u);
    EXPECT_EQ(file.host().devices[0].hardwareIds, (std::vector<std::string>{"ROOT\\TORVSWCTLVCAM1", "VCAM"}));
    EXPECT_EQ(file.host().devices[0].friendlyName, "Camera 1");
    // A friendly name may be left out and reads as empty, while missing hardware ids are refused.
    EXPECT_EQ(file.host().devices[1].friendlyName, "");
}

TEST(BenchHostFile, ABenchWithoutHostHasAnEmptyHost)
{
    const Sim::BenchFile file = Sim::BenchFile::parse(R"({"devices": []})", "bench.json");
    ASSERT_TRUE(file.status().ok());
    EXPECT_TRUE(file.host().runningApps.empty());
    EXPECT_TRUE(file.host().processes.empty());
}

class BenchHostTest : public ::testing::Test {
protected:
    // Declared before m_bench, which is built with it: members are destroyed in reverse order, so
    // the clock outlives the bench.
    Sim::VirtualClock m_clock;
    Sim::Bench m_bench{m_clock};
};

TEST_F(BenchHostTest, RunningAppsMatchExactlyAndChangeAtRunTime)
{
    // The first member holds the running apps. A name has to match in full and in case.
    m_bench.host().describe({{"Capvault 4"}, {}, {}, {}, {}});
    EXPECT_TRUE(m_bench.host().isRunning("Capvault 4"));
    EXPECT_FALSE(m_bench.host().isRunning("capvault 4"));
    EXPECT_FALSE(m_bench.host().isRunning("Capvault"));
    // Replaces the list instead of adding to it, so the earlier app no longer runs.
    m_bench.host().setRunningApps({"Flowdesk"});
    EXPECT_FALSE(m_bench.host().isRunning("Capvault 4"));
    EXPECT_TRUE(m_bench.host().isRunning("Flowdesk"));
}

TEST_F(BenchHostTest, EveryStartIsLoggedWithItsRequestAndAnswered)
{
    // The answer is filed under the program path alone; the request below adds arguments and a
    // folder and still finds it.
    m_bench.host().setProcessAnswer("/opt/maker/setup", {Outcome::Finishes, 0, "ok"});
    const Sim::HostProcessRequest setup{"/opt/maker/setup", {"--quiet", "a b"}, "/tmp"};
    EXPECT_EQ(m_bench.host().run(setup, 30000ms).output, "ok");
    // No answer was set for this program, so it fails to start and is logged as Unhandled.
    EXPECT_EQ(m_bench.host().startDetached({"/opt/other", {}, {}}).outcome, Outcome::FailsToStart);

    const std::vector<Sim::CallRecord> records = m_bench.callLog().records();
    // Setting an answer is not logged, so the log holds just the two starts, in call order.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].callKind, Sim::BenchHost::kRunCall);
    EXPECT_EQ(records[0].serial, "");
    // Parsed before comparing, so key order and spacing do not matter. "a b" must stay a single
    // argument.
    EXPECT_EQ(nlohmann::json::parse(records[0].request),
              nlohmann::json({{"program", "/opt/maker/setup"}, {"arguments", {"--quiet", "a b"}}, {"workingFolder", "/tmp"}}));
    EXPECT_EQ(std::string(records[0].reply.begin(), records[0].reply.end()), "ok");
    EXPECT_EQ(records[0].status, Sim::CallStatus::Ok);
    EXPECT_EQ(records[1].callKind, Sim::BenchHost::kStartCall);
    EXPECT_EQ(records[1].status, Sim::CallStatus::Unhandled);
}

TEST_F(BenchHostTest, AHangingProgramTakesTheTimeLimitOnTheBenchClock)
{
    m_bench.host().setProcessAnswer("/opt/maker/stuck", {Outcome::Hangs, 0, "half"});
    // A hanging program uses up the whole limit passed to run, and the log records that as
    // Timeout.
    const Sim::HostProcessAnswer answer = m_bench.host().run({"/opt/maker/stuck", {}, {}}, 30000ms);
    EXPECT_EQ(answer.outcome, Outcome::Hangs);
    EXPECT_EQ(m_clock.slept(), 30000ms);
    EXPECT_EQ(m_bench.callLog().records().at(0).status, Sim::CallStatus::Timeout);
    // Started without waiting, it costs no time.
    m_bench.host().startDetached({"/opt/maker/stuck", {}, {}});
    // slept is a running total: a second wait would have made it 60000 ms.
    EXPECT_EQ(m_clock.slept(), 30000ms);
    // Ok although the set outcome is Hangs, because a detached start is done once the program has
    // started.
    EXPECT_EQ(m_bench.callLog().records().at(1).status, Sim::CallStatus::Ok);
}

}  // namespace
