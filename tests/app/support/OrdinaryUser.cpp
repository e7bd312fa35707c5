/*
 * Runs a helper program as a user without root's rights, inside a folder tree of that user's own.
 * Under root the helper is copied to a place others can reach and the child process switches to
 * uid 65534; otherwise the helper runs in place under the test's own account. The constructor
 * builds the tree and records in m_valid whether the steps worked, start sets the environment and
 * the account, and run waits for the end and collects the outcome.
 */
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

OrdinaryUser::OrdinaryUser()
    : OrdinaryUser(lockHelper())
{
}

QString OrdinaryUser::lockHelper()
{
    return QStringLiteral(ORDWELL_LOCK_HELPER);
}

// In a folder the user may reach: a test's own temporary folder is often the test's alone.
OrdinaryUser::OrdinaryUser(const QString& program)
    : m_helper(program)
{
    const QStringList candidates{QDir::tempPath(), QStringLiteral("/tmp"), QStringLiteral("/var/tmp")};
    const QString base = ReachableCopy::firstFolderOthersMayPass(candidates, &m_unreachable);
    // Without a base folder m_root stays null, so filePath returns an empty string and makeFolder
    // returns false.
    if (base.isEmpty())
        return;
    if (testRunsAsRoot())
        m_copy.emplace(program, base);
    m_root = std::make_unique<QTemporaryDir>(base + QStringLiteral("/ordwell-user-XXXXXX"));
    // QTemporaryDir makes its folder for its creator alone, so under root it has to be handed over
    // before the user can enter it.
    m_valid = (!m_copy || m_copy->isValid()) && m_root->isValid() && give(m_root->path());
    for (const QString& folder : kFolders)
        m_valid = m_valid && makeFolder(folder);
    // The XDG specification wants the runtime folder open to its owner only, whereas mkpath leaves
    // the mode to the umask.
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
    return m_root ? m_root->filePath(relative) : QString();
}

bool OrdinaryUser::makeFolder(const QString& relative) const
{
    // Only the last folder of the path changes owner: for "a/b" made under root, a parent "a"
    // created on the way stays root's.
    return m_root && QDir(m_root->path()).mkpath(relative) && give(filePath(relative));
}

bool OrdinaryUser::give(const QString& path) const
{
    if (!testRunsAsRoot())
        return true;
    // lchown changes a symbolic link itself and leaves its target's owner alone.
    return ::lchown(QFile::encodeName(path).constData(), kNobody, kNobody) == 0;
}

bool OrdinaryUser::leaveStaleLock(const QString& path, int mode, bool usersOwn) const
{
    QFile lock(path);
    // The file is flushed before its time is set back by 7200 seconds, since data written
    // afterwards would renew the modification time.
    if (!lock.open(QIODevice::WriteOnly) || lock.write("999999\nordwell\n" + QSysInfo::machineHostName().toUtf8() + "\n") <= 0
        || !lock.flush() || !lock.setFileTime(QDateTime::currentDateTime().addSecs(-2 * 3600), QFileDevice::FileModificationTime))
        return false;
    lock.close();
    // chmod comes last and sets the exact mode, which the umask would have trimmed at creation.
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
    QStringList libraries{m_copy ? m_copy->libraryFolder() : QString(), environment.value("LD_LIBRARY_PATH")};
    // An empty entry in LD_LIBRARY_PATH means the current folder to the loader, so empty parts are
    // dropped before joining.
    libraries.removeAll(QString());
    if (!libraries.isEmpty())
        environment.insert("LD_LIBRARY_PATH", libraries.join(u':'));
    process.setProcessEnvironment(environment);
    process.setProgram(m_copy ? m_copy->program() : m_helper);
    process.setArguments(arguments);
    process.setChildProcessModifier([] {
        // In the child, before the helper starts: only async-signal-safe calls.
        if (::geteuid() != 0)
            return;
        // Groups and gid go first, because after setuid the process no longer has the right to
        // change them.
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
            // The uid is spelled out because formatting text is not async-signal-safe here; it
            // must be kept in step with kNobody.
            static const char reason[] = "cannot become uid 65534\n";
            [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, reason, sizeof reason - 1);
            ::_exit(126);
        }
    });
    process.start();
}

OrdinaryUser::Run OrdinaryUser::run(const QStringList& arguments) const
{
    QProcess process;
    start(process, arguments);
    Run result;
    const bool ended = process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit;
    // Read before the early return, so a run that failed to start or crashed still carries its
    // reason. A nonzero exit sets failure too, but also fills exitCode and lines.
    result.failure = failureOf(process);
    if (!ended)
        return result;
    result.exitCode = process.exitCode();
    result.lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    return result;
}

QString OrdinaryUser::failureOf(QProcess& process)
{
    // The order matters: a process that failed to start is also not running, and the exit code
    // means something only after a normal exit. A process still running gives an empty string.
    // Reading standard error consumes it, so a second call lacks that text.
    if (process.error() == QProcess::FailedToStart)
        return QStringLiteral("%1 did not start: %2").arg(process.program(), process.errorString());
    if (process.state() != QProcess::NotRunning)
        return {};
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    if (process.exitStatus() == QProcess::CrashExit)
        return QStringLiteral("%1 crashed: %2 %3").arg(process.program(), process.errorString(), errors);
    if (process.exitCode() != 0)
        return QStringLiteral("%1 ended with %2: %3").arg(process.program()).arg(process.exitCode()).arg(errors);
    return {};
}
