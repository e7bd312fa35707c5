#include "online/InstallerStart.h"

#include "online/InstallerCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#ifndef ORDWELL_INSTALL_HELPER
#error "ORDWELL_INSTALL_HELPER comes from the build (app/online/CMakeLists.txt)"
#endif

namespace InstallerStart {

namespace {

std::optional<QString>& elevationOverride()
{
    static std::optional<QString> program;
    return program;
}

std::optional<QString>& installHelperOverride()
{
    static std::optional<QString> program;
    return program;
}

// A program that runs as root must be root's alone: else a program of the user could put
// other bytes there for the user's elevation prompt to run.
QString installedProgram(const std::optional<QString>& override, const QString& fixedPath)
{
    const QString program = override.value_or(fixedPath);
    if (program.isEmpty() || !QFileInfo(program).isExecutable())
        return QString();
    return override || isRootOnly(program) ? program : QString();
}

}  // namespace

// A link anywhere on the way could be turned elsewhere once checked: none passes, since a
// link's own mode lets everyone write.
bool isRootOnly(const QString& path)
{
    if (!QDir::isAbsolutePath(path))
        return false;
    for (QString part = QDir::cleanPath(path);; part = QFileInfo(part).path()) {
        struct stat status {};
        if (::lstat(QFile::encodeName(part).constData(), &status) != 0 || status.st_uid != 0
            || (status.st_mode & (S_IWGRP | S_IWOTH)) != 0)
            return false;
        if (part == QLatin1String("/"))
            return true;
    }
}

QString installHelperProgram()
{
    return QStringLiteral(ORDWELL_INSTALL_HELPER);
}

ProcessRequest requestFor(const InstallerCopy& copy, const QString& downloadPath, const QByteArray& signatureText)
{
    const QFileInfo download(downloadPath);
    const QString elevation = installedProgram(elevationOverride(), QString::fromLatin1(kElevationProgram));
    const QString helper = installedProgram(installHelperOverride(), installHelperProgram());
    if (elevation.isEmpty() || helper.isEmpty())
        return {copy.startPath(), {}, download.absolutePath()};
    return {elevation, {helper, download.absoluteFilePath(), QString::fromUtf8(signatureText)}, download.absolutePath()};
}

// The descriptor is inheritable only for the moment of the start, so that no other program
// this one starts holds it.
bool start(const InstallerCopy& copy, const QString& downloadPath, const QByteArray& signatureText)
{
    if (!copy.setInheritable(true))
        return false;
    const bool started = ProcessLauncher::current().startDetached(requestFor(copy, downloadPath, signatureText));
    copy.setInheritable(false);
    return started;
}

void setElevationProgramOverride(std::optional<QString> program)
{
    elevationOverride() = std::move(program);
}

void setInstallHelperOverride(std::optional<QString> program)
{
    installHelperOverride() = std::move(program);
}

}  // namespace InstallerStart
