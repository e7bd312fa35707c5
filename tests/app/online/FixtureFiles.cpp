/*
 * Writes test files along with their missing parent folders, and lists zip archives by running the
 * external unzip, so that packing is checked by code other than the packer's.
 */
#include "FixtureFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace FixtureFiles {

bool write(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QStringList unzipListing(const QString& archive)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), archive});
    // A failure comes back as a list entry, so a test comparing names shows unzip's own error text
    // in its mismatch.
    if (!unzip.waitForFinished(30000) || unzip.exitStatus() != QProcess::NormalExit || unzip.exitCode() != 0)
        return {QStringLiteral("unzip failed: ") + QString::fromLocal8Bit(unzip.readAllStandardError())};
    QStringList names = QString::fromUtf8(unzip.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    names.sort();
    return names;
}

}  // namespace FixtureFiles
