/*
 * Decides in the helper process whether a download may start, then turns that process into the
 * installer. run() takes path and signature text from its arguments, verifiedCopy() copies the
 * file first and checks only that copy, and releaseOf() sets what the signature must name. The
 * copy must stay alive until execv, since its descriptor is what gets executed.
 */
#include "online/InstallerHelper.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <unistd.h>

namespace InstallerHelper {

InstallerSignature::Release releaseOf(const QString& fileName, const QString& programVersion)
{
    InstallerSignature::Release release{fileName, std::nullopt, std::nullopt};
    // With program version 1.4, "ordwell-1.5.run" must be signed as newer than 1.4; "Tool.run"
    // gets no such comparison.
    if (fileName.startsWith(QLatin1String(kProgramInstallerPrefix), Qt::CaseInsensitive))
        release.replaces = programVersion;
    return release;
}

std::unique_ptr<InstallerCopy> verifiedCopy(const QString& filePath, const QByteArray& signatureText,
                                            const QString& programVersion)
{
    std::unique_ptr<InstallerCopy> copy = InstallerCopy::make(filePath);
    if (!copy
        || InstallerSignature::verifyFile(copy->file(), releaseOf(QFileInfo(filePath).fileName(), programVersion),
                                          signatureText)
               != InstallerSignature::Verdict::Verified)
        return nullptr;
    return copy;
}

int run(int argc, char** argv, const QString& programVersion)
{
    if (argc != kArgumentCount + 1) {
        std::fputs("usage: ordwell-install-helper INSTALLER SIGNATURE-TEXT\n", stderr);
        return 2;
    }
    const QString filePath = QFile::decodeName(argv[1]);
    const std::unique_ptr<InstallerCopy> copy = verifiedCopy(filePath, QByteArray(argv[2]), programVersion);
    // The copy's descriptor is created close-on-exec; clearing that keeps it open in the
    // installer.
    if (!copy || !copy->setInheritable(true)) {
        std::fputs("ordwell-install-helper: the installer does not verify; it is not started\n", stderr);
        return 1;
    }
    const QByteArray program = QFile::encodeName(copy->startPath());
    const QByteArray name = QFile::encodeName(filePath);
    // The installer gets the download's path as argv[0], not the /proc path.
    char* const arguments[] = {const_cast<char*>(name.constData()), nullptr};
    ::execv(program.constData(), arguments);
    std::perror("ordwell-install-helper: cannot start the installer");
    return 1;
}

}  // namespace InstallerHelper
