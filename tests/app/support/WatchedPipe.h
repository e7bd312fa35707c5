#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <thread>

// A named pipe with a writer that answers every open at once and hands over nothing, so that
// code that opens the pipe goes on (reading nothing) instead of waiting for ever; opened()
// tells whether anything did. The pipe's name may be removed meanwhile.
class WatchedPipe {
public:
    explicit WatchedPipe(const QString& path);
    ~WatchedPipe();
    WatchedPipe(const WatchedPipe&) = delete;
    WatchedPipe& operator=(const WatchedPipe&) = delete;

    bool made() const { return m_made; }
    bool opened() const { return m_opened; }

private:
    void answerEveryOpen();
    QByteArray throughDescriptor() const;

    QByteArray m_path;
    bool m_made = false;
    int m_pipe = -1;
    std::atomic<bool> m_stopping{false};
    std::atomic<bool> m_opened{false};
    std::thread m_writer;
};
