#pragma once

#include <QByteArray>
#include <QString>

// Decodes a port's chunks as UTF-8 one after the other: the bytes of a character that a chunk
// ends inside (at most 3) are held and put before the next chunk, so the character arrives
// whole; invalid bytes become U+FFFD.
class LogTextDecoder {
public:
    QString decode(const QByteArray& chunk);
    bool holdsPartialCharacter() const { return !m_held.isEmpty(); }
    // The end of the text: a held partial character as U+FFFD, else nothing. Starts afresh.
    QString finish();
    void reset() { m_held.clear(); }

    // How many bytes at the end of the bytes begin a character they do not complete.
    static qsizetype incompleteTailOf(const QByteArray& bytes);

private:
    QByteArray m_held;
};
