#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

// Whether a downloaded installer may be started: its detached minisign signature must verify
// against the program's public key, which is fixed when the program is built (never read from
// the settings), and its trusted comment must name the file offered, as minisign writes it by
// default ("timestamp:...<tab>file:<name><tab>hashed"). The release's file name carries its
// version, so an older release with its own genuine signature is not taken for the one
// offered. Fails closed: no key, no signature, any doubt.
namespace InstallerSignature {

enum class Verdict {
    Verified,
    NoKey,         // the program was built without a public key
    Unreadable,    // the file cannot be read
    Malformed,     // the signature text is no minisign signature
    Legacy,        // a signature over the whole file, which is not accepted
    OtherKey,      // signed with another key
    Mismatch,      // the file or the trusted comment changed, or the signature is forged
    OtherRelease,  // the trusted comment names another file, or none
};

// The public key built in: the base64 line of a minisign public key; empty for none.
QByteArray publicKey();
// Tests sign with a throw-away key.
void setPublicKey(const QByteArray& base64Line);

// Reads the open file from its first byte: the caller starts what it checked, not a path that
// could meanwhile name another file. fileName is the name the file is offered under.
Verdict verifyFile(QIODevice& file, const QString& fileName, const QByteArray& signatureText);

}  // namespace InstallerSignature
