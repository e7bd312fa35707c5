#include "platform/linux/LinuxDefaultAudioEndpoints.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

using namespace KYTSDK::Platform;
using namespace std::chrono_literals;

namespace {

// The socket a sound server would listen on, named by PULSE_SERVER while it lives. It takes
// connections and never says a word: a server that hangs, or one that goes away.
class MuteSoundServer {
public:
    MuteSoundServer()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kytsdk-pulse-XXXXXX").string();
        EXPECT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        const std::string socketPath = (m_folder / "native").string();
        m_listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
        EXPECT_EQ(::bind(m_listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(::listen(m_listening, 8), 0);
        setenv("PULSE_SERVER", ("unix:" + socketPath).c_str(), 1);
    }
    ~MuteSoundServer()
    {
        unsetenv("PULSE_SERVER");
        for (const int client : m_clients)
            ::close(client);
        ::close(m_listening);
        std::filesystem::remove_all(m_folder);
    }
    MuteSoundServer(const MuteSoundServer&) = delete;
    MuteSoundServer& operator=(const MuteSoundServer&) = delete;

    // Takes the next client (waiting 10 s at most, a guard against a hang); hangUp closes it
    // at once, as a server that ends does.
    bool takeClient(bool hangUp)
    {
        pollfd ready{m_listening, POLLIN, 0};
        if (::poll(&ready, 1, 10000) != 1)
            return false;
        const int client = ::accept4(m_listening, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            return false;
        if (hangUp)
            ::close(client);
        else
            m_clients.push_back(client);
        return true;
    }

private:
    std::filesystem::path m_folder;
    int m_listening = -1;
    std::vector<int> m_clients;
};

}  // namespace

TEST(LinuxDefaultAudioEndpoints, ServerThatDoesNotAnswerReadsAsNoDefault)
{
    MuteSoundServer server;
    LogCapture log;
    LinuxDefaultAudioEndpoints endpoints(50ms, 10s);
    endpoints.refresh();
    EXPECT_EQ(endpoints.defaultEndpointId(AudioFlow::Capture), std::nullopt);
    EXPECT_EQ(endpoints.defaultEndpointId(AudioFlow::Render), std::nullopt);
    const auto warnings = log.records("WARNING");
    const LogCapture::Record expected{"WARNING", "LinuxDefaultAudioEndpoints", "refresh",
                                      "The sound server did not answer in 50 ms: no default audio device is known."};
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), expected), warnings.end());
}

// The readers run with the device lists locked: they answer from what is known, at once,
// however long the server keeps silent.
TEST(LinuxDefaultAudioEndpoints, ReadingADefaultNeverWaitsForTheServer)
{
    MuteSoundServer server;
    LinuxDefaultAudioEndpoints endpoints(std::chrono::hours(1), std::chrono::hours(1));
    EXPECT_EQ(endpoints.defaultEndpointId(AudioFlow::Capture), std::nullopt);
    EXPECT_TRUE(endpoints.start([](AudioFlow, const std::string&) {}));
    EXPECT_EQ(endpoints.defaultEndpointId(AudioFlow::Render), std::nullopt);
    endpoints.stop();
}

TEST(LinuxDefaultAudioEndpoints, LostConnectionIsMadeAgain)
{
    MuteSoundServer server;
    LinuxDefaultAudioEndpoints endpoints(50ms, 10ms);
    EXPECT_TRUE(endpoints.start([](AudioFlow, const std::string&) {}));
    ASSERT_TRUE(server.takeClient(true));
    EXPECT_TRUE(server.takeClient(false));
    endpoints.stop();
}
