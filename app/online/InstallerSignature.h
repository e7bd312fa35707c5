#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QIODevice;

// Whether a downloaded installer may be started: its detached minisign signature must verify
// against the program's public key, which is fixed when the program is built (never read from
// the settings), and its trusted comment must name the release: the file offered and its
// version, in tab-separated fields as minisign writes them ("file:<name><tab>version:<v>").
// The name alone is the one the version reply offers, which whoever answers that reply picks:
// the version, newer than what the release replaces, keeps a withdrawn release with its own
// genuine signature from being started. Fails closed: no key, no signature, any doubt.
namespace InstallerSignature {

enum class Verdict {
    Verified,
    NoKey,         // the program was built without a public key
    Unreadable,    // the file cannot be read
    Malformed,     // the signature text is no minisign signature
    Legacy,        // a signature over the whole file, which is not accepted
    OtherKey,      // signed with another key
    Mismatch,      // the file or the trusted comment changed, or the signature is forged
    OtherRelease,  // the trusted comment names another file or version, or none
    NotNewer,      // the release is not newer than what it replaces
};

// What the signature must name.
struct Release {
    QString fileName;                 // the name the file is offered under
    std::optional<QString> version;   // the version offered; none where no offer is known
    std::optional<QString> replaces;  // the version it replaces, older than the release's; none where unknown
};

// The public key built in: the base64 line of a minisign public key; empty for none.
QByteArray publicKey();
// Tests sign with a throw-away key.
void setPublicKey(const QByteArray& base64Line);

// Reads the open file from its first byte: the caller starts what it checked, not a path that
// could meanwhile name another file. The comment is checked first: the file of another release
// is never read.
Verdict verifyFile(QIODevice& file, const Release& release, const QByteArray& signatureText);

}  // namespace InstallerSignature
