#include "RealtekBench.h"

#include <chrono>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace {

std::string contentsOf(const std::filesystem::path& file)
{
    std::ifstream stream(file);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

// True when /proc/locks shows the process waiting for a flock on the file's inode.
bool waitsForFlock(pid_t process, const std::filesystem::path& file)
{
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0)
        return false;
    std::ifstream locks("/proc/locks");
    const std::string inode = ":" + std::to_string(status.st_ino) + " ";
    for (std::string line; std::getline(locks, line);) {
        if (line.find("-> FLOCK") != std::string::npos && line.find(" " + std::to_string(process) + " ") != std::string::npos
            && line.find(inode) != std::string::npos)
            return true;
    }
    return false;
}

class RTKLockProcessesTest : public RealtekBench {};

// The second process must wait for the first one's chip call to end before it gets any of its
// own: while the first one is inside its HDCP read (lock held), the second one blocks in open.
TEST_F(RTKLockProcessesTest, ChipCallsOfTwoProcessesDoNotOverlap)
{
    auto controller = openBox("VX48Pro", "P1");
    const std::filesystem::path results = m_lockFolder / "helper-results";
    const std::filesystem::path lockFile = m_lockFolder / "RTK_SDK_LOCK_NAME.lock";
    pid_t helper = -1;
    bool helperBlocked = false;
    std::string resultsWhileHeld = "unread";
    m_bench->protocols().add(Sim::Family::Realtek, "chip.AT_Hdmi_Get_HDCP_Mode", [&](const Sim::CallRequest&) {
        const std::string folder = m_lockFolder.string();
        const std::string resultPath = results.string();
        char* arguments[] = {const_cast<char*>(RTK_LOCK_HELPER), const_cast<char*>(folder.c_str()),
                             const_cast<char*>(resultPath.c_str()), nullptr};
        if (posix_spawn(&helper, RTK_LOCK_HELPER, nullptr, nullptr, arguments, environ) == 0) {
            // Bounded: a helper that is not blocked within 20 s never will be.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!helperBlocked && std::chrono::steady_clock::now() < deadline) {
                helperBlocked = waitsForFlock(helper, lockFile);
                std::this_thread::yield();
            }
        }
        resultsWhileHeld = contentsOf(results);
        return Sim::CallResult{Sim::CallStatus::Ok, {1}};
    });
    bool hdcp = false;
    ASSERT_EQ(controller->getHDCPMode(hdcp), 0);
    EXPECT_TRUE(hdcp);
    ASSERT_GT(helper, 0);
    int status = 0;
    ASSERT_EQ(waitpid(helper, &status, 0), helper);
    EXPECT_TRUE(helperBlocked);
    EXPECT_EQ(resultsWhileHeld, "");
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(contentsOf(results), "opened 0\nhdcp 0\n");
}

}  // namespace
