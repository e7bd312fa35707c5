#include "platform/linux/LinuxRunningApps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QByteArray readSmallFile(const QString& path)
{
    // A process may end while it is read: its files then read as empty.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(4096);
}

bool isProcessFolder(const QString& name)
{
    bool number = false;
    name.toULongLong(&number);
    return number;
}

}  // namespace

LinuxRunningApps::LinuxRunningApps(QString procRoot)
    : m_procRoot(std::move(procRoot))
{
}

bool LinuxRunningApps::isRunning(const QString& name) const
{
    if (name.isEmpty())
        return false;
    const QDir proc(m_procRoot);
    const QStringList entries = proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (isProcessFolder(entry) && processHasName(proc.filePath(entry), name))
            return true;
    }
    return false;
}

bool LinuxRunningApps::processHasName(const QString& processFolder, const QString& name) const
{
    const QByteArray comm = readSmallFile(processFolder + QStringLiteral("/comm"));
    if (QString::fromUtf8(comm).chopped(comm.endsWith('\n') ? 1 : 0) == name)
        return true;
    // The command line's words are separated by NUL bytes; the first is the program.
    const QByteArray commandLine = readSmallFile(processFolder + QStringLiteral("/cmdline"));
    const QByteArray program = commandLine.left(commandLine.indexOf('\0'));
    return !program.isEmpty() && QFileInfo(QString::fromUtf8(program)).fileName() == name;
}
