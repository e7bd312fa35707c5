#include "online/InstallerSignature.h"

#include "online/MinisignSignature.h"

#include <QIODevice>
#include <QList>

#include <sodium.h>

#include <algorithm>

#ifndef ORDWELL_UPDATE_PUBLIC_KEY
#error "ORDWELL_UPDATE_PUBLIC_KEY comes from the build (app/CMakeLists.txt)"
#endif

namespace InstallerSignature {

namespace {

constexpr qint64 kHashBlockBytes = 64 * 1024;
const QByteArray kFileField = QByteArrayLiteral("file:");

QByteArray& key()
{
    static QByteArray configured = QByteArrayLiteral(ORDWELL_UPDATE_PUBLIC_KEY);
    return configured;
}

// BLAKE2b-512 of the file from its first byte, read in blocks so that an installer of any size
// fits.
std::optional<QByteArray> fileChecksum(QIODevice& file)
{
    if (!file.isReadable() || !file.seek(0))
        return std::nullopt;
    crypto_generichash_state state;
    crypto_generichash_init(&state, nullptr, 0, crypto_generichash_BYTES_MAX);
    while (!file.atEnd()) {
        const QByteArray block = file.read(kHashBlockBytes);
        if (block.isEmpty())
            return std::nullopt;
        crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(block.constData()),
                                  static_cast<unsigned long long>(block.size()));
    }
    QByteArray checksum(crypto_generichash_BYTES_MAX, '\0');
    crypto_generichash_final(&state, reinterpret_cast<unsigned char*>(checksum.data()),
                             static_cast<size_t>(checksum.size()));
    return checksum;
}

bool ed25519Verifies(const QByteArray& signature, const QByteArray& message, const QByteArray& publicKey)
{
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.constData()),
                                       reinterpret_cast<const unsigned char*>(message.constData()),
                                       static_cast<unsigned long long>(message.size()),
                                       reinterpret_cast<const unsigned char*>(publicKey.constData()))
        == 0;
}

// The comment's tab-separated fields hold exactly one file field, and it is the whole name: a
// second one would leave open which release was signed.
bool namesFile(const QByteArray& trustedComment, const QString& fileName)
{
    const QList<QByteArray> fields = trustedComment.split('\t');
    const auto isFileField = [](const QByteArray& field) { return field.startsWith(kFileField); };
    return std::count_if(fields.cbegin(), fields.cend(), isFileField) == 1
        && fields.contains(kFileField + fileName.toUtf8());
}

}  // namespace

QByteArray publicKey()
{
    return key();
}

void setPublicKey(const QByteArray& base64Line)
{
    key() = base64Line;
}

Verdict verifyFile(QIODevice& file, const QString& fileName, const QByteArray& signatureText)
{
    const std::optional<MinisignPublicKey> trusted = MinisignPublicKey::parse(key());
    if (!trusted || sodium_init() < 0)
        return Verdict::NoKey;
    MinisignSignature::Problem problem = MinisignSignature::Problem::None;
    const std::optional<MinisignSignature> signature = MinisignSignature::parse(signatureText, &problem);
    if (!signature)
        return problem == MinisignSignature::Problem::Legacy ? Verdict::Legacy : Verdict::Malformed;
    if (signature->keyId != trusted->keyId)
        return Verdict::OtherKey;
    // The comment is checked before the file is hashed: another release's signature is refused
    // without reading an installer of any size.
    if (!ed25519Verifies(signature->globalSignature, signature->signature + signature->trustedComment, trusted->key))
        return Verdict::Mismatch;
    if (!namesFile(signature->trustedComment, fileName))
        return Verdict::OtherRelease;
    const std::optional<QByteArray> checksum = fileChecksum(file);
    if (!checksum)
        return Verdict::Unreadable;
    if (!ed25519Verifies(signature->signature, *checksum, trusted->key))
        return Verdict::Mismatch;
    return Verdict::Verified;
}

}  // namespace InstallerSignature
