#pragma once

#include <QByteArray>

#include <optional>

// A detached signature in minisign's published format, prehashed form: an Ed25519 signature
// over the file's BLAKE2b-512 checksum, and a global signature over that signature and the
// trusted comment. Legacy signatures (over the whole file) are refused: they would need the
// file in memory.
struct MinisignSignature {
    static constexpr int kKeyIdBytes = 8;
    static constexpr int kSignatureBytes = 64;

    QByteArray keyId;
    QByteArray signature;
    QByteArray trustedComment;
    QByteArray globalSignature;

    enum class Problem { None, Malformed, Legacy };
    // The four lines of a .minisig file; None when the text is no prehashed signature.
    static std::optional<MinisignSignature> parse(const QByteArray& text, Problem* problem = nullptr);
};

// A minisign public key: the base64 line of a minisign .pub file (algorithm "Ed", key id,
// 32-byte Ed25519 key).
struct MinisignPublicKey {
    static constexpr int kKeyBytes = 32;

    QByteArray keyId;
    QByteArray key;

    static std::optional<MinisignPublicKey> parse(const QByteArray& base64Line);
};
