#pragma once

#include <QtGlobal>

#include <string>
#include <thread>

// Serves one GET on a port of 127.0.0.1, in a thread of its own, as fast as the loopback takes
// it: a body of the given size (with its length, or chunked) or a given text. Gives up on a
// client that stops reading.
class BodyServer {
public:
    enum class Coding { Length, Chunked };

    BodyServer(qint64 bodyBytes, Coding coding);
    explicit BodyServer(std::string text);
    ~BodyServer();

    quint16 port() const { return m_port; }

private:
    void listen();
    void serveOnce();
    void sendBody(int client) const;

    qint64 m_bodyBytes = 0;
    Coding m_coding = Coding::Length;
    std::string m_text;
    int m_listener = -1;
    quint16 m_port = 0;
    std::thread m_thread;
};
