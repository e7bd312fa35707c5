/*
 * Answers one HTTP request over loopback with a generated or given body, on a background thread.
 * Both constructors end in listen(), which binds the socket, records the port and then starts the
 * thread. That thread waits for a client, reads its request headers and streams the response.
 * Members are set before the thread starts and not changed afterwards, so they need no lock.
 */
#include "BodyServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr qint64 kBlockBytes = 1024 * 1024;
constexpr int kServerWaitMs = 30000;  // for the request, and for each block the client takes

bool readRequest(int client)
{
    std::string request;
    char buffer[4096];
    // Searching all the bytes so far finds a blank line that is split across two reads.
    while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
        if (got <= 0)
            return false;
        request.append(buffer, static_cast<size_t>(got));
    }
    return true;
}

bool sendAll(int client, const char* data, size_t size)
{
    while (size > 0) {
        // MSG_NOSIGNAL makes a client that has hung up a failed send instead of a SIGPIPE that
        // would end the process.
        const ssize_t sent = ::send(client, data, size, MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        data += sent;
        size -= static_cast<size_t>(sent);
    }
    return true;
}

bool sendAll(int client, const std::string& data)
{
    return sendAll(client, data.data(), data.size());
}

std::string hex(qint64 value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%llx", static_cast<unsigned long long>(value));
    return text;
}

}  // namespace

BodyServer::BodyServer(qint64 bodyBytes, Coding coding)
    : m_bodyBytes(bodyBytes)
    , m_coding(coding)
{
    listen();
}

BodyServer::BodyServer(std::string text)
    : m_bodyBytes(static_cast<qint64>(text.size()))
    , m_text(std::move(text))
{
    listen();
}

BodyServer::~BodyServer()
{
    // The thread polls the listener, so it must end before the close; with no client this waits up
    // to 30 s.
    m_thread.join();
    ::close(m_listener);
}

void BodyServer::listen()
{
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port is left at 0, so the kernel picks a free one and getsockname reports it.
    socklen_t length = sizeof address;
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0
        || ::listen(m_listener, 1) != 0 || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        std::perror("benchmark: cannot listen");
        std::exit(1);
    }
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { serveOnce(); });
}

void BodyServer::serveOnce()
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

void BodyServer::sendBody(int client) const
{
    const bool chunked = m_coding == Coding::Chunked;
    const std::string framing = chunked ? "Transfer-Encoding: chunked" : "Content-Length: " + std::to_string(m_bodyBytes);
    if (!sendAll(client, "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n" + framing
                             + "\r\nConnection: close\r\n\r\n"))
        return;
    // A text keeps the default Length coding, so its header already carries its size.
    if (!m_text.empty()) {
        sendAll(client, m_text);
        return;
    }
    const std::vector<char> block(static_cast<size_t>(kBlockBytes), 'x');
    // A body of 2.5 MiB goes out as blocks of 1, 1 and 0.5 MiB; chunked, the first size line is
    // 100000.
    for (qint64 sent = 0; sent < m_bodyBytes; sent += kBlockBytes) {
        const qint64 size = std::min(kBlockBytes, m_bodyBytes - sent);
        if ((chunked && !sendAll(client, hex(size) + "\r\n"))
            || !sendAll(client, block.data(), static_cast<size_t>(size)) || (chunked && !sendAll(client, "\r\n")))
            return;
    }
    // Reached only after every block was sent, so a broken-off body lacks its end mark.
    if (chunked)
        sendAll(client, "0\r\n\r\n");
}
