/*
 * Checks how the process picks its platform services: the Linux backends, a bench loaded from the
 * file named in an environment variable, or services installed by the caller. The choice is made
 * on the first call to current() and then kept. Both the variable and the choice are shared by the
 * whole process, so the fixture resets them around each test.
 */
#include "platform/PlatformServices.h"

#include "sim/Bench.h"
#include "sim/VirtualClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using KYTSDK::Platform::PlatformServices;

constexpr const char* kVariable = "KYTSDK_SIM_BENCH";

class PlatformServicesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "platform-services-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so the string must be writable and holds the
        // real folder name afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        // Installing null drops the choice, so the next current() looks at the variable again.
        PlatformServices::install(nullptr);
    }

    void TearDown() override
    {
        unsetenv(kVariable);
        PlatformServices::install(nullptr);
        fs::remove_all(m_folder);
    }

    std::string write(const std::string& text) const
    {
        const std::string path = (m_folder / "bench.json").string();
        // The temporary stream is closed at the end of this statement, so the text is in the file
        // before the path is returned. A second call in the same test overwrites the first file.
        std::ofstream(path) << text;
        return path;
    }

    fs::path m_folder;
};

TEST_F(PlatformServicesTest, WithoutABenchFileTheLinuxBackendsServe)
{
    // An empty variable must count as unset, not as a path that cannot be opened.
    for (const bool set : {false, true}) {
        SCOPED_TRACE(set ? "set but empty" : "unset");
        if (set)
            setenv(kVariable, "", 1);
        else
            unsetenv(kVariable);
        PlatformServices::install(nullptr);
        const auto services = PlatformServices::current();
        EXPECT_EQ(services->bench(), nullptr);
        EXPECT_EQ(&services->clock(), &KYTSDK::Platform::Clock::system());
    }
}

TEST_F(PlatformServicesTest, ABenchFileMakesTheBenchServeAndIsChosenOnce)
{
    setenv(kVariable, write(R"({"devices": [ {"model": "VX48G2", "serial": "A"}, {"model": "HZ40", "serial": "M"} ]})").c_str(), 1);
    const auto services = PlatformServices::current();
    ASSERT_NE(services->bench(), nullptr);
    ASSERT_EQ(services->bench()->devices().size(), 2u);
    EXPECT_EQ(services->bench()->device("A")->model().name, "VX48G2");

    // The kept choice no longer depends on the variable, so the same object must come back.
    unsetenv(kVariable);
    EXPECT_EQ(PlatformServices::current(), services);
}

TEST_F(PlatformServicesTest, ABenchFileThatCannotBeLoadedGivesOneLineAndAnEmptyBench)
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
    };
    for (const BadFile& badFile : badFiles) {
        SCOPED_TRACE(badFile.name);
        setenv(kVariable, badFile.path.c_str(), 1);
        // Without this reset the second row would get the services chosen for the first.
        PlatformServices::install(nullptr);
        testing::internal::CaptureStderr();
        const auto services = PlatformServices::current();
        const std::string errors = testing::internal::GetCapturedStderr();
        // Comparing the whole captured text also proves that nothing else was printed. A bad file
        // still gives a bench without devices, not the Linux backends.
        EXPECT_EQ(errors, std::string(kVariable) + ": " + badFile.path + ": " + badFile.problem
                              + " (serving an empty bench)\n");
        ASSERT_NE(services->bench(), nullptr);
        EXPECT_TRUE(services->bench()->devices().empty());
    }
}

TEST_F(PlatformServicesTest, InstalledServicesReplaceTheChoice)
{
    // The variable names a valid file, so the test fails if the file wins over the installed
    // services.
    setenv(kVariable, write(R"({"devices": []})").c_str(), 1);
    auto clock = std::make_shared<Sim::VirtualClock>();
    auto bench = std::make_shared<Sim::Bench>(*clock);
    PlatformServices::install(std::make_shared<PlatformServices>(clock, bench));
    const auto services = PlatformServices::current();
    EXPECT_EQ(&services->clock(), clock.get());
    EXPECT_EQ(services->bench(), bench.get());
}

}  // namespace
