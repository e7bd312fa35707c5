#include "online/InstallerSignature.h"

#include "online/MinisignSignature.h"
#include "online/ReleaseVersion.h"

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
const QByteArray kFileKey = QByteArrayLiteral("file");
const QByteArray kVersionKey = QByteArrayLiteral("version");
const QByteArray kTimestampKey = QByteArrayLiteral("timestamp");
// minisign's mark of a signature over the file's hash, a field of its own.
const QByteArray kHashedMark = QByteArrayLiteral("hashed");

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

struct SignedRelease {
    QByteArray file;
    QString version;
};

// The comment's tab-separated fields, each "key:value" or minisign's mark, name one file and
// one version. Any other field makes the comment unreadable: one of no known form is the rest
// of a name cut at its tab, and a second file or version leaves open which release was signed.
std::optional<SignedRelease> signedRelease(const QByteArray& trustedComment)
{
    std::optional<QByteArray> file;
    std::optional<QByteArray> version;
    for (const QByteArray& field : trustedComment.split('\t')) {
        const qsizetype colon = field.indexOf(':');
        const QByteArray key = field.left(colon);
        if (field == kHashedMark || (colon > 0 && key == kTimestampKey))
            continue;
        std::optional<QByteArray>* value = key == kFileKey ? &file : key == kVersionKey ? &version : nullptr;
        if (colon < 0 || !value || value->has_value())
            return std::nullopt;
        *value = field.mid(colon + 1);
    }
    if (!file || !version || version->isEmpty())
        return std::nullopt;
    return SignedRelease{*file, QString::fromUtf8(*version)};
}

// A field never holds a tab, so a name with one (or any control character) is refused rather
// than taken for the part a field holds.
bool holdsControlCharacter(const QString& name)
{
    return std::any_of(name.cbegin(), name.cend(),
                       [](QChar character) { return character.category() == QChar::Other_Control; });
}

Verdict releaseVerdict(const QByteArray& trustedComment, const Release& release)
{
    const std::optional<SignedRelease> named = signedRelease(trustedComment);
    if (!named || holdsControlCharacter(release.fileName) || named->file != release.fileName.toUtf8()
        || (release.version && named->version != *release.version))
        return Verdict::OtherRelease;
    if (release.replaces && !ReleaseVersion::isNewer(named->version, *release.replaces))
        return Verdict::NotNewer;
    return Verdict::Verified;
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

Verdict verifyFile(QIODevice& file, const Release& release, const QByteArray& signatureText)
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
    if (const Verdict named = releaseVerdict(signature->trustedComment, release); named != Verdict::Verified)
        return named;
    const std::optional<QByteArray> checksum = fileChecksum(file);
    if (!checksum)
        return Verdict::Unreadable;
    if (!ed25519Verifies(signature->signature, *checksum, trusted->key))
        return Verdict::Mismatch;
    return Verdict::Verified;
}

}  // namespace InstallerSignature
