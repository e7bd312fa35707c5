// The largest resident memory and the longest event-loop gap while DownloadManager downloads a
// body of the given MiB (default 1024) from a server of this program's own on 127.0.0.1, which
// sends as fast as the loopback takes it. The server serves one request and gives up on a
// client that stops reading; the whole run ends after kRunLimitMs at the latest. Prints the
// transfer's speed, then, last, "max_rss_mb: M max_gap_ms: G": the process's peak resident
// memory in MB (10^6 bytes) and the longest time beyond the beat between two beats of a 5 ms
// heartbeat on the download's thread (goals: M under 100, G under 50).

#include "StallMeter.h"

#include "online/DownloadManager.h"
#include "online/DownloadTarget.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr qint64 kMiB = 1024 * 1024;
constexpr int kRunLimitMs = 300000;
constexpr int kServerWaitMs = 30000;  // for the request, and for each block the client takes
constexpr int kBeatMs = 5;

// Serves one GET with a body of the given size on a port of 127.0.0.1, in a thread of its own.
class BodyServer {
public:
    explicit BodyServer(qint64 bodyBytes)
        : m_bodyBytes(bodyBytes)
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0
            || ::listen(m_listener, 1) != 0 || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            std::perror("benchmark_download: cannot listen");
            std::exit(1);
        }
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { serveOnce(); });
    }

    ~BodyServer()
    {
        m_thread.join();
        ::close(m_listener);
    }

    quint16 port() const { return m_port; }

private:
    void serveOnce()
    {
        pollfd waiting{m_listener, POLLIN, 0};
        if (::poll(&waiting, 1, kServerWaitMs) != 1)
            return;
        const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            return;
        const timeval limit{kServerWaitMs / 1000, 0};
        ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        ::setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
        if (readRequest(client))
            sendBody(client);
        ::close(client);
    }

    static bool readRequest(int client)
    {
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
            if (got <= 0)
                return false;
            request.append(buffer, static_cast<size_t>(got));
        }
        return true;
    }

    void sendBody(int client) const
    {
        const std::string header = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: "
                                 + std::to_string(m_bodyBytes) + "\r\nConnection: close\r\n\r\n";
        if (!sendAll(client, header.data(), header.size()))
            return;
        const std::vector<char> block(static_cast<size_t>(kMiB), 'x');
        for (qint64 sent = 0; sent < m_bodyBytes; sent += kMiB) {
            if (!sendAll(client, block.data(), static_cast<size_t>(std::min(kMiB, m_bodyBytes - sent))))
                return;
        }
    }

    static bool sendAll(int client, const char* data, size_t size)
    {
        while (size > 0) {
            const ssize_t sent = ::send(client, data, size, MSG_NOSIGNAL);
            if (sent <= 0)
                return false;
            data += sent;
            size -= static_cast<size_t>(sent);
        }
        return true;
    }

    qint64 m_bodyBytes;
    int m_listener = -1;
    quint16 m_port = 0;
    std::thread m_thread;
};

double peakResidentMb()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) * 1024.0 / 1e6;  // ru_maxrss is in KiB
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const qint64 bodyBytes = (argc > 1 ? std::atoll(argv[1]) : 1024) * kMiB;
    const QTemporaryDir downloads;
    DownloadTarget::setDownloadFolderOverride(downloads.path());
    BodyServer server(bodyBytes);

    StallMeter meter(kBeatMs);
    DownloadManager manager;
    QElapsedTimer transfer;
    int exitCode = 1;
    QObject::connect(&manager, &DownloadManager::dloadInfo, &application, [&transfer] {
        if (!transfer.isValid())
            transfer.start();
    });
    QObject::connect(&manager, &DownloadManager::dloadFinished, &application, [&] {
        const qint64 written = QFileInfo(downloads.filePath(QStringLiteral("body.bin"))).size();
        std::printf("downloaded %lld of %lld bytes at %.0f MB/s\n", static_cast<long long>(written),
                    static_cast<long long>(bodyBytes), double(written) / 1e3 / double(std::max<qint64>(1, transfer.elapsed())));
        exitCode = written == bodyBytes ? 0 : 1;
        application.quit();
    });
    QObject::connect(&manager, &DownloadManager::dloadFail, &application, [&application] {
        std::printf("the download failed\n");
        application.quit();
    });
    QTimer::singleShot(kRunLimitMs, &application, [&application] {
        std::printf("the download did not end in %d ms\n", kRunLimitMs);
        application.quit();
    });
    meter.start();
    manager.append(QUrl(QStringLiteral("http://127.0.0.1:%1/body.bin").arg(server.port())));
    application.exec();
    meter.stop();
    manager.downloadStop();
    std::printf("max_rss_mb: %.1f max_gap_ms: %.1f\n", peakResidentMb(), meter.maxStallMs());
    std::fflush(stdout);
    return exitCode;
}
