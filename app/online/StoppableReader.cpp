#include "online/StoppableReader.h"

// Unbuffered, so that nothing is read ahead of what the reader asks for.
StoppableReader::StoppableReader(QIODevice& source, std::stop_token stop)
    : m_source(source)
    , m_stop(std::move(stop))
{
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    (void)QIODevice::seek(m_source.pos());
}

bool StoppableReader::seek(qint64 position)
{
    return m_source.seek(position) && QIODevice::seek(position);
}

qint64 StoppableReader::readData(char* data, qint64 maxSize)
{
    if (m_stop.stop_requested())
        return -1;
    return m_source.read(data, maxSize);
}

qint64 StoppableReader::writeData(const char* /*data*/, qint64 /*maxSize*/)
{
    return -1;
}
