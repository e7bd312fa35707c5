#include "WatchedPipe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

WatchedPipe::WatchedPipe(const QString& path)
    : m_path(QFile::encodeName(path))
{
    QDir().mkpath(QFileInfo(path).path());
    m_made = mkfifo(m_path.constData(), 0600) == 0;
    // Reaches the pipe after its name is gone.
    m_pipe = ::open(m_path.constData(), O_PATH | O_CLOEXEC);
    m_writer = std::thread([this] { answerEveryOpen(); });
}

WatchedPipe::~WatchedPipe()
{
    m_stopping = true;
    // Ends the writer's wait for a reader, if it waits.
    const int reader = ::open(throughDescriptor().constData(), O_RDONLY | O_NONBLOCK);
    m_writer.join();
    if (reader >= 0)
        ::close(reader);
    ::close(m_pipe);
}

QByteArray WatchedPipe::throughDescriptor() const
{
    return "/proc/self/fd/" + QByteArray::number(m_pipe);
}

void WatchedPipe::answerEveryOpen()
{
    while (!m_stopping) {
        const int writer = ::open(throughDescriptor().constData(), O_WRONLY);
        if (writer < 0)
            return;  // the pipe is gone
        m_opened = m_opened || !m_stopping;
        ::close(writer);
    }
}
