/*
 * Drives the SDK's start and stop and its module queries, and observes them through captured
 * stdout, a log file and the thread that SDK sources run on. The logger, the main loop and the
 * module list are shared by the whole process, so a test that starts the SDK also stops it before
 * it ends. The module list outlives uninit(), which is why its tests compare with an earlier
 * reading or run in a fresh process.
 */
#include "kytsdk/KytCore.h"
#include "kytsdk/KytModuleInfo.h"

#include "core/DeviceModelTable.h"
#include "core/Logger.h"
#include "core/MainLoop.h"

#include "LogTestSupport.h"
#include "SdkThreadProbe.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

using namespace KYTSDK;

namespace {

// Returns the whole file as text. A file that cannot be opened gives an empty string, so a search
// for an expected line then fails in the test itself.
std::string fileText(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The time stamp is matched by its shape only. Used with regex_match(), the pattern must cover the
// entire output, so one extra log line before or after the banner fails the test.
const std::regex kBanner(
    R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} KytCore: v1\.35\.5\.1 Log Level: WARNING Log Type: DELAYED\n)");

}  // namespace

TEST(KytCore, InitWritesTheBannerToStdoutAndStartsTheSdkThread)
{
    testing::internal::CaptureStdout();
    ASSERT_EQ(KytCore::init(Log::WARNING, Log::DELAYED, nullptr), 0);
    // Sampled between init() and uninit(), while the main loop still runs.
    const std::thread::id sdkThread = threadOfSdkSource();
    KytCore::uninit();
    // Fetched after uninit(), so that lines which the delayed log may still hold back are part of
    // the output.
    const std::string output = testing::internal::GetCapturedStdout();

    EXPECT_TRUE(std::regex_match(output, kBanner)) << output;
    EXPECT_NE(sdkThread, std::this_thread::get_id());
    EXPECT_FALSE(MainLoop::isRunning());
    EXPECT_FALSE(deviceModelTable().empty());
}

TEST(KytCore, SecondInitKeepsTheFirstSettings)
{
    testing::internal::CaptureStdout();
    ASSERT_EQ(KytCore::init(Log::WARNING, Log::REALTIME, nullptr), 0);
    // The second call reports success although it changes nothing. Its path cannot be opened, so a
    // "Failed to open" message would reveal that the path was used after all.
    EXPECT_EQ(KytCore::init(Log::DEBUG2, Log::DELAYED, "/nonexistent/ignored.log"), 0);
    EXPECT_EQ(Logger::instance().level(), Log::WARNING);
    KytCore::uninit();
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(output.find("Failed to open"), std::string::npos) << output;
}

TEST(KytCore, InitAgainAfterUninitTruncatesTheLogAndStartsANewThread)
{
    // A folder of its own: a file of that name in the shared temporary folder may be another
    // user's, which this one cannot truncate.
    const LogTest::TempDir folder;
    const std::string path = folder.file("kytcore-restart.log");
    testing::internal::CaptureStdout();
    ASSERT_EQ(KytCore::init(Log::INFO, Log::REALTIME, path.c_str()), 0);
    // The refused module leaves a warning in the first log. The second run never makes this call,
    // so finding "Unloaded module" there would mean that the old text survived.
    KytModuleInfo::loadModule(KYT_MODULE_OPTIONAL_31, nullptr);
    const std::thread::id firstThread = threadOfSdkSource();
    KytCore::uninit();
    // Must be read before the next init(), which truncates the same file.
    const std::string firstRun = fileText(path);

    ASSERT_EQ(KytCore::init(Log::INFO, Log::REALTIME, path.c_str()), 0);
    const std::thread::id secondThread = threadOfSdkSource();
    KytCore::uninit();
    testing::internal::GetCapturedStdout();

    EXPECT_NE(firstRun.find("WARNING  ["), std::string::npos) << firstRun;
    const std::string secondRun = fileText(path);
    EXPECT_NE(secondRun.find("KytCore: v1.35.5.1"), std::string::npos);
    EXPECT_EQ(secondRun.find("Unloaded module"), std::string::npos) << secondRun;
    // Both ids are compared with the test's own thread and not with each other, because the system
    // may reuse the id of a thread that has ended.
    EXPECT_NE(firstThread, std::this_thread::get_id());
    EXPECT_NE(secondThread, std::this_thread::get_id());
}

TEST(KytCore, UninitWithoutInitDoesNothing)
{
    KytCore::uninit();
    EXPECT_FALSE(MainLoop::isRunning());
    // A normal start afterwards shows that the stray uninit() left nothing behind that blocks
    // init().
    EXPECT_EQ(KytCore::init(Log::NONE, Log::REALTIME, nullptr), 0);
    KytCore::uninit();
}

// Every init of the process appends the base module, so the list is read before and after.
TEST(KytModuleInfo, SupportedModulesAreRecordedByInit)
{
    const std::size_t before = KytModuleInfo::getSupportedModules().size();
    testing::internal::CaptureStdout();
    ASSERT_EQ(KytCore::init(Log::NONE, Log::REALTIME, nullptr), 0);
    KytCore::uninit();
    testing::internal::GetCapturedStdout();

    const KytList<KytModule> modules = KytModuleInfo::getSupportedModules();
    // Checks the growth and not a fixed size, since the count depends on which tests ran earlier
    // in this process: after five earlier inits the list must hold six entries.
    ASSERT_EQ(modules.size(), before + 1);
    for (std::size_t index = 0; index < modules.size(); ++index)
        EXPECT_EQ(modules.at(index), KYT_MODULE_BASE) << index;
}

// A process of its own, started afresh ("threadsafe" runs the test again from the start), so
// that no earlier test's init is seen.
TEST(KytModuleInfoDeathTest, NoModuleBeforeTheFirstInit)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child process turns the answer into its exit code: 0 for an empty list, 1 for anything
    // else.
    EXPECT_EXIT(std::exit(KytModuleInfo::getSupportedModules().size() == 0 ? 0 : 1), testing::ExitedWithCode(0), "");
}

TEST(KytModuleInfo, LoadModuleRefusesEveryModule)
{
    // A null logLine means that the call must print nothing at all. That goes for the base module
    // and for the value 7, which both give -10, while the optional modules give -3 and a warning.
    const struct {
        KytModule module;
        KytResult result;
        const char* logLine;
    } cases[] = {
        {KYT_MODULE_BASE, -10, nullptr},
        {KYT_MODULE_OPTIONAL_11, -3, "KytModuleInfo:loadModule:163 Unloaded module"},
        {KYT_MODULE_OPTIONAL_31, -3, "KytModuleInfo:loadModule:118 Unloaded module"},
        {KYT_MODULE_OPTIONAL_51, -3, "KytModuleInfo:loadModule:138 Unloaded module"},
        {static_cast<KytModule>(7), -10, nullptr},
    };
    // The logger is started directly, without init(), so no banner mixes with the output. REALTIME
    // matters because a line has to appear before the capture of its own case is closed.
    Logger::instance().start(Log::WARNING, Log::REALTIME, "");
    for (const auto& moduleCase : cases) {
        SCOPED_TRACE(moduleCase.module);
        testing::internal::CaptureStdout();
        EXPECT_EQ(KytModuleInfo::loadModule(moduleCase.module, L"ignored"), moduleCase.result);
        const std::string output = testing::internal::GetCapturedStdout();
        if (moduleCase.logLine == nullptr)
            EXPECT_TRUE(output.empty()) << output;
        else
            EXPECT_NE(output.find(moduleCase.logLine), std::string::npos) << output;
    }
    Logger::instance().stop(true);
    EXPECT_FALSE(KytModuleInfo::isNVIDIAMaxineAudioEffectsSupported());
    EXPECT_FALSE(KytModuleInfo::isNVIDIAMaxineVideoEffectsSupported(L""));
}
