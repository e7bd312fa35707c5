#include "OrdinaryUser.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>

#include <sys/stat.h>

#include <grp.h>
#include <unistd.h>

namespace {

constexpr uid_t kNobody = 65534;
const QStringList kFolders = {"home", "cache", "config", "data", "runtime", "tmp"};

}  // namespace

// In the folder every user may reach: a test's own temporary folder is often the test's alone.
OrdinaryUser::OrdinaryUser()
    : m_root(QStringLiteral("/tmp/ordwell-user-XXXXXX"))
{
    m_valid = m_root.isValid() && give(m_root.path());
    for (const QString& folder : kFolders)
        m_valid = m_valid && makeFolder(folder);
    m_valid = m_valid && QFile::setPermissions(filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool OrdinaryUser::testRunsAsRoot()
{
    return ::geteuid() == 0;
}

uid_t OrdinaryUser::uid()
{
    return testRunsAsRoot() ? kNobody : ::getuid();
}

QString OrdinaryUser::filePath(const QString& relative) const
{
    return m_root.filePath(relative);
}

bool OrdinaryUser::makeFolder(const QString& relative) const
{
    return QDir(m_root.path()).mkpath(relative) && give(filePath(relative));
}

bool OrdinaryUser::give(const QString& path) const
{
    if (!testRunsAsRoot())
        return true;
    return ::lchown(QFile::encodeName(path).constData(), kNobody, kNobody) == 0;
}

bool OrdinaryUser::leaveStaleLock(const QString& path, int mode, bool usersOwn) const
{
    QFile lock(path);
    if (!lock.open(QIODevice::WriteOnly) || lock.write("999999\nordwell\n" + QSysInfo::machineHostName().toUtf8() + "\n") <= 0
        || !lock.flush() || !lock.setFileTime(QDateTime::currentDateTime().addSecs(-2 * 3600), QFileDevice::FileModificationTime))
        return false;
    lock.close();
    return (!usersOwn || give(path)) && ::chmod(QFile::encodeName(path).constData(), static_cast<mode_t>(mode)) == 0;
}

void OrdinaryUser::start(QProcess& process, const QStringList& arguments) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", filePath("home"));
    environment.insert("XDG_CACHE_HOME", filePath("cache"));
    environment.insert("XDG_CONFIG_HOME", filePath("config"));
    environment.insert("XDG_DATA_HOME", filePath("data"));
    environment.insert("XDG_RUNTIME_DIR", filePath("runtime"));
    environment.insert("TMPDIR", filePath("tmp"));
    process.setProcessEnvironment(environment);
    process.setProgram(QStringLiteral(ORDWELL_LOCK_HELPER));
    process.setArguments(arguments);
    process.setChildProcessModifier([] {
        // In the child, before the helper starts: only async-signal-safe calls.
        if (::geteuid() != 0)
            return;
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
            ::_exit(126);
    });
    process.start();
}

OrdinaryUser::Run OrdinaryUser::run(const QStringList& arguments) const
{
    QProcess process;
    start(process, arguments);
    Run result;
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.exitCode = process.exitCode();
    result.lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    return result;
}
