/*
 * Turns the text of a detached signature and the line of a public key into their raw binary
 * fields. Both parsers decode base64 strictly, then compare the exact length and the algorithm
 * tag, and only then cut the fields out by offset. They check form alone: no signature is verified
 * here, and the key id of a signature is not compared with that of a key.
 */
#include "online/MinisignSignature.h"

#include <QList>

namespace {

// The two-byte algorithm tags: "ED" prehashed (BLAKE2b-512 of the file), "Ed" legacy.
const QByteArray kPrehashed = QByteArrayLiteral("ED");
const QByteArray kLegacy = QByteArrayLiteral("Ed");
const QByteArray kUntrustedPrefix = QByteArrayLiteral("untrusted comment: ");
const QByteArray kTrustedPrefix = QByteArrayLiteral("trusted comment: ");

std::optional<QByteArray> strictBase64(const QByteArray& text)
{
    // Without the abort flag Qt skips characters outside the base64 alphabet, and a damaged line
    // would still decode to something.
    const auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return *decoded;
}

QList<QByteArray> linesOf(QByteArray text)
{
    text.replace("\r\n", "\n");
    QList<QByteArray> lines = text.split('\n');
    // A final newline leaves an empty last element after the split, which would make five lines
    // out of four.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

}  // namespace

std::optional<MinisignSignature> MinisignSignature::parse(const QByteArray& text, Problem* problem)
{
    Problem found = Problem::Malformed;
    std::optional<MinisignSignature> parsed;
    const QList<QByteArray> lines = linesOf(text);
    if (lines.size() == 4 && lines[0].startsWith(kUntrustedPrefix) && lines[2].startsWith(kTrustedPrefix)) {
        const auto body = strictBase64(lines[1]);
        const auto global = strictBase64(lines[3]);
        // The body must be 2 + 8 + 64 = 74 bytes: the tag at 0, the key id from 2, the signature
        // from 10 to the end.
        const bool sized = body && global && body->size() == 2 + kKeyIdBytes + kSignatureBytes
                        && global->size() == kSignatureBytes;
        if (sized && body->left(2) == kLegacy) {
            found = Problem::Legacy;
        } else if (sized && body->left(2) == kPrehashed) {
            found = Problem::None;
            parsed = MinisignSignature{body->mid(2, kKeyIdBytes), body->mid(2 + kKeyIdBytes),
                                       lines[2].mid(kTrustedPrefix.size()), *global};
        }
    }
    if (problem)
        *problem = found;
    return parsed;
}

std::optional<MinisignPublicKey> MinisignPublicKey::parse(const QByteArray& base64Line)
{
    const auto decoded = strictBase64(base64Line.trimmed());
    if (!decoded || decoded->size() != 2 + MinisignSignature::kKeyIdBytes + kKeyBytes || decoded->left(2) != kLegacy)
        return std::nullopt;
    return MinisignPublicKey{decoded->mid(2, MinisignSignature::kKeyIdBytes),
                             decoded->mid(2 + MinisignSignature::kKeyIdBytes)};
}
