#pragma once

#include <QIODevice>

#include <stop_token>

// Reads another open device from its current place, and fails every read once a stop is asked
// for: a reader that goes through a file block by block, such as a checksum, ends at the next
// block. Seeks and the size are the other device's.
class StoppableReader : public QIODevice {
public:
    StoppableReader(QIODevice& source, std::stop_token stop);

    bool isSequential() const override { return false; }
    qint64 size() const override { return m_source.size(); }
    bool seek(qint64 position) override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    QIODevice& m_source;
    std::stop_token m_stop;
};
