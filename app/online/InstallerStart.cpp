#include "online/InstallerStart.h"

#include <QFileInfo>

namespace InstallerStart {

namespace {

std::optional<QString>& elevationOverride()
{
    static std::optional<QString> program;
    return program;
}

QString elevationProgram()
{
    const QString program = elevationOverride().value_or(QString::fromLatin1(kElevationProgram));
    return !program.isEmpty() && QFileInfo(program).isExecutable() ? program : QString();
}

}  // namespace

ProcessRequest requestFor(const QString& filePath)
{
    const QFileInfo file(filePath);
    const QString installer = file.absoluteFilePath();
    const QString elevation = elevationProgram();
    if (elevation.isEmpty())
        return {installer, {}, file.absolutePath()};
    return {elevation, {installer}, file.absolutePath()};
}

bool start(const QString& filePath)
{
    return ProcessLauncher::current().startDetached(requestFor(filePath));
}

void setElevationProgramOverride(std::optional<QString> program)
{
    elevationOverride() = std::move(program);
}

}  // namespace InstallerStart
