/*
 * Decodes UTF-8 that arrives in chunks: decode keeps a character cut at the end in m_held and puts
 * it before the next chunk, and finish, called last, turns a leftover into one replacement
 * character.
 */
#include "pages/settings/recording/LogTextDecoder.h"

namespace {

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length a lead byte announces; 0 for a byte that begins no multi-byte character.
int announcedLength(unsigned char byte)
{
    if (byte >= 0xF0 && byte <= 0xF4)
        return 4;
    if (byte >= 0xE0 && byte < 0xF0)
        return 3;
    // C0 and C1 could only begin overlong forms, so they announce nothing.
    if (byte >= 0xC2 && byte < 0xE0)
        return 2;
    return 0;
}

}  // namespace

qsizetype LogTextDecoder::incompleteTailOf(const QByteArray& bytes)
{
    // Three bytes suffice: an incomplete character has at most three of its four.
    for (qsizetype taken = 1; taken <= 3 && taken <= bytes.size(); ++taken) {
        const auto byte = static_cast<unsigned char>(bytes[bytes.size() - taken]);
        if (isContinuation(byte))
            continue;
        // For a tail E2 82, taken is 2 and E2 announces 3, so both bytes wait.
        return announcedLength(byte) > taken ? taken : 0;
    }
    return 0;
}

QString LogTextDecoder::decode(const QByteArray& chunk)
{
    QByteArray bytes = m_held + chunk;
    const qsizetype tail = incompleteTailOf(bytes);
    m_held = bytes.right(tail);
    bytes.chop(tail);
    return QString::fromUtf8(bytes);
}

QString LogTextDecoder::finish()
{
    if (m_held.isEmpty())
        return {};
    m_held.clear();
    return QString(QChar::ReplacementCharacter);
}
