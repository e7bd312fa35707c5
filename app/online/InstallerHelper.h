#pragma once

#include "online/InstallerCopy.h"
#include "online/InstallerSignature.h"

#include <QByteArray>
#include <QString>

#include <memory>

// The privileged side of an elevated installer start: the elevation helper runs this program's
// fixed helper, never the installer itself, and the helper makes its own sealed copy of the
// download, checks that copy against the key built into it and runs that copy. Nothing of the
// user's, not even the unprivileged program that asked, can change what it checked.
namespace InstallerHelper {

// The helper's arguments after its own name: the download's path and the signature's text.
inline constexpr int kArgumentCount = 2;

// The helper is not told the offer, only the file: it holds the signature to the file's name
// and, for this program's own installer (a name that begins with kProgramInstallerPrefix, in
// any case), to the program's version, which the release must be newer than.
inline constexpr const char* kProgramInstallerPrefix = "Ordwell-";
InstallerSignature::Release releaseOf(const QString& fileName, const QString& programVersion);

// The sealed copy of the file when its signature verifies; none otherwise.
std::unique_ptr<InstallerCopy> verifiedCopy(const QString& filePath, const QByteArray& signatureText,
                                            const QString& programVersion);

// The helper program: runs the verified copy in place of itself and returns only when it
// cannot (the exit code: 2 for wrong arguments, 1 for a file that is not started). The
// program's version is the one built in (kOrdwellVersion); tests hand it others.
int run(int argc, char** argv, const QString& programVersion);

}  // namespace InstallerHelper
