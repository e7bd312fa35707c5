#include "services/LockFileEntry.h"

#include "platform/PrivateFolders.h"
#include "services/KernelFileLocks.h"
#include "services/ServiceLog.h"
#include "services/UiText.h"
#include "shared/ProcessExecutable.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace LockFileEntry {

namespace {

constexpr int kRetryMs = 10;
// A lock holds five short lines.
constexpr qsizetype kContentLimit = 4096;

// What Qt writes into a lock, one a line: the holder's process id, program name, host name,
// machine id and boot id.
struct Holder {
    qint64 pid = 0;
    QString program;
    QString host;
    QByteArray machineId;
    QByteArray bootId;
};

QString systemWords(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Qt's read of a line: up to and with its line end, whose last character it then drops.
QByteArray takeLine(QByteArray& rest)
{
    const qsizetype end = rest.indexOf('\n');
    const qsizetype length = end < 0 ? rest.size() : end + 1;
    QByteArray line = rest.left(length);
    rest.remove(0, length);
    line.chop(1);
    return line;
}

// The holder as Qt reads the lock (as text); none where the first line is no process id above 0.
std::optional<Holder> holderIn(QByteArray content)
{
    content.replace("\r\n", "\n");
    const QByteArray pidLine = takeLine(content);
    Holder holder;
    holder.program = QString::fromUtf8(takeLine(content));
    holder.host = QString::fromUtf8(takeLine(content));
    holder.machineId = takeLine(content);
    holder.bootId = takeLine(content);
    bool ok = false;
    holder.pid = pidLine.toLongLong(&ok);
    if (!ok || holder.pid <= 0)
        return std::nullopt;
    return holder;
}

// The name of the program a process runs, as Qt reads it to tell a reused process id; one no
// program has where the process cannot be read.
QString programOf(qint64 pid)
{
    const std::optional<std::string> name = KYTSDK::Platform::executableNameOf("/proc/" + std::to_string(pid));
    return name ? QFile::decodeName(name->c_str()) : u"/ERROR/"_s;
}

bool runs(const Holder& holder)
{
    if (::kill(static_cast<pid_t>(holder.pid), 0) == -1 && errno == ESRCH)
        return false;
    QFileInfo program(holder.program);
    if (program.isSymLink())
        program.setFile(program.symLinkTarget());
    return programOf(holder.pid) == program.fileName();
}

// Qt's stale rules: a holder of this host (by its machine id where the lock names one) that is
// gone, or was before the machine last started; else a lock older than the stale time.
bool isApparentlyStale(const std::optional<Holder>& holder, qint64 ageMs, int staleLockTimeMs, NamelessLock nameless)
{
    if (!holder)
        return nameless == NamelessLock::Stale || (staleLockTimeMs > 0 && ageMs > staleLockTimeMs);
    bool sameHost = holder->host.isEmpty() || holder->host == QSysInfo::machineHostName();
    const QByteArray machineId = QSysInfo::machineUniqueId();
    if (!holder->machineId.isEmpty() && !machineId.isEmpty())
        sameHost = holder->machineId == machineId;
    if (sameHost && !holder->bootId.isEmpty() && holder->bootId != QSysInfo::bootUniqueId())
        return true;
    if (sameHost && !runs(*holder))
        return true;
    return staleLockTimeMs > 0 && ageMs > staleLockTimeMs;
}

qint64 ageMs(const struct stat& status)
{
    const qint64 modifiedMs = qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000;
    return std::abs(QDateTime::currentMSecsSinceEpoch() - modifiedMs);
}

// What lies at a name that is no regular file.
Obstacle kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return Obstacle::Folder;
    if (S_ISLNK(mode))
        return Obstacle::SymbolicLink;
    if (S_ISFIFO(mode))
        return Obstacle::NamedPipe;
    return Obstacle::SpecialFile;
}

// What is to become of what lies at the lock's name.
struct Verdict {
    enum Action { Keep, Remove, KeepUnchecked };
    Action action = Keep;
    QString why;  // Remove: for the log; KeepUnchecked: what could not be read
};

// A left lock, read without waiting and never opened for writing. A live holder keeps the
// kernel's lock of its file, which no stale rule overrides: where the lock cannot be opened
// (another user's, 0600) the kernel's table tells whether anyone holds it, and only one that
// no process holds is judged, by its age alone, as Qt judges a lock it cannot read.
Verdict judgeLock(const QByteArray& path, const struct stat& found, const QLockFile& lock, NamelessLock nameless,
                  const KernelFileLocks::Tables& tables)
{
    const Verdict stale{Verdict::Remove, u"a stale lock"_s};
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const KernelFileLocks::Holding holding = KernelFileLocks::holding(path, tables);
        if (holding.outcome == KernelFileLocks::Holding::Unknown)
            return {Verdict::KeepUnchecked, holding.reason};
        const bool judged = holding.outcome == KernelFileLocks::Holding::Free
            && isApparentlyStale(std::nullopt, ageMs(found), lock.staleLockTime(), nameless);
        return judged ? stale : Verdict{};
    }
    QByteArray content(kContentLimit, Qt::Uninitialized);
    struct stat status {};
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    const ssize_t length = ::read(fd, content.data(), static_cast<size_t>(content.size()));
    content.resize(std::max<ssize_t>(length, 0));
    const bool known = ::fstat(fd, &status) == 0;
    ::close(fd);
    const bool judged =
        free && known && isApparentlyStale(holderIn(content), ageMs(status), lock.staleLockTime(), nameless);
    return judged ? stale : Verdict{};
}

Verdict judge(const QByteArray& path, const struct stat& found, const QLockFile& lock, NamelessLock nameless,
              const KernelFileLocks::Tables& tables)
{
    if (!S_ISREG(found.st_mode))
        return {Verdict::Remove, u"what is no lock"_s};
    return judgeLock(path, found, lock, nameless, tables);
}

// Without following a link; a folder only when empty.
int removeEntry(const QByteArray& path, const struct stat& found)
{
    return (S_ISDIR(found.st_mode) ? ::rmdir(path.constData()) : ::unlink(path.constData())) == 0 ? 0 : errno;
}

// A guard that root makes in another user's folder (a run as root with the user's folders) is
// given to the folder's owner: as root's it would block every later start of the user's. Only
// a guard this call made is given away; one found at the name may be a link to any file.
int openGuard(const QString& guardPath)
{
    const QByteArray guard = QFile::encodeName(guardPath);
    constexpr int flags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    const int made = ::open(guard.constData(), flags | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR);
    if (made < 0)
        return errno == EEXIST ? ::open(guard.constData(), flags) : -1;
    if (!PrivateFolders::giveToFoldersOwner(made, QFileInfo(guardPath).path()))
        qCWarning(lcServices).noquote() << "Cannot give the lock's guard to the folder's owner" << guardPath;
    return made;
}

bool isUsersOwn(const struct stat& status)
{
    return status.st_uid == ::geteuid() || ::geteuid() == 0;
}

// Why what lies at the guard's name is not a guard; None where it is one. Anyone who can open
// the guard could hold it for good.
Obstacle guardObstacle(const struct stat& status)
{
    if (!S_ISREG(status.st_mode))
        return kindOf(status.st_mode);
    if (!isUsersOwn(status))
        return Obstacle::AnotherAccountsFile;
    if (status.st_mode & (S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH))
        return Obstacle::FileOthersCanOpen;
    return Obstacle::None;
}

// What lies at the guard's name where it cannot be opened.
Taking unopenableGuard(const QString& guardPath, int error)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(guardPath).constData(), &status) != 0)
        return {Taking::Taken, {}, Obstacle::None, {}};
    const Obstacle obstacle = guardObstacle(status);
    if (obstacle == Obstacle::None || obstacle == Obstacle::FileOthersCanOpen)
        return {Taking::Blocked, guardPath, Obstacle::FileThatCannotBeOpened, systemWords(error)};
    return {Taking::Blocked, guardPath, obstacle, {}};
}

// The kernel's lock of the guard beside the lock, taken without waiting: Held while another
// taker looks, Blocked where the guard is not a file of the user's own that only the user can
// open. Where nothing lies at its name and it cannot be made, nothing can be removed or made
// in the folder either, and the attempt goes on without it. fd is the guard's descriptor when
// Taken, -1 where there is none.
Taking takeGuard(const QString& lockPath, int& fd)
{
    const QString guardPath = lockPath + u".guard"_s;
    fd = openGuard(guardPath);
    if (fd < 0)
        return unopenableGuard(guardPath, errno);
    struct stat status {};
    Taking taking{Taking::Taken, {}, Obstacle::None, {}};
    if (::fstat(fd, &status) != 0)
        taking = {Taking::Blocked, guardPath, Obstacle::FileThatCannotBeOpened, systemWords(errno)};
    else if (const Obstacle obstacle = guardObstacle(status); obstacle != Obstacle::None)
        taking = {Taking::Blocked, guardPath, obstacle, {}};
    else if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        taking = {Taking::Held, {}, Obstacle::None, {}};
    if (taking.outcome != Taking::Taken)
        ::close(fd);
    return taking;
}

// What lies at the lock's name and cannot be removed: a stale lock, or what is no lock.
Taking blockedLock(const QString& lockPath, const struct stat& found, int error)
{
    const Obstacle obstacle = S_ISREG(found.st_mode) ? Obstacle::LeftLock : kindOf(found.st_mode);
    return {Taking::Blocked, lockPath, obstacle, systemWords(error)};
}

Taking attemptGuarded(QLockFile& lock, NamelessLock nameless, const KernelFileLocks::Tables& tables)
{
    const QString lockPath = QFileInfo(lock.fileName()).absoluteFilePath();
    const QByteArray path = QFile::encodeName(lockPath);
    if (struct stat found {}; ::lstat(path.constData(), &found) == 0) {
        const Verdict verdict = judge(path, found, lock, nameless, tables);
        if (verdict.action == Verdict::KeepUnchecked)
            return {Taking::Blocked, lockPath, Obstacle::UncheckedLock, verdict.why};
        if (verdict.action == Verdict::Remove) {
            qCInfo(lcServices).noquote() << "Removing" << verdict.why << "at a lock's name" << lockPath;
            if (const int error = removeEntry(path, found); error != 0 && error != ENOENT)
                return blockedLock(lockPath, found, error);
        }
    }
    if (lock.tryLock(0)) {
        // Qt makes it as the umask gives: another account that could open a lock a killed
        // taker left would hold its kernel's lock, which keeps Qt and this judge from ever
        // finding it stale.
        ::chmod(path.constData(), S_IRUSR | S_IWUSR);
        return {Taking::Taken, {}, Obstacle::None, {}};
    }
    return {lock.error() == QLockFile::LockFailedError ? Taking::Held : Taking::Failed, {}, Obstacle::None, {}};
}

Taking attempt(QLockFile& lock, NamelessLock nameless, const KernelFileLocks::Tables& tables)
{
    int guard = -1;
    if (const Taking guarding = takeGuard(QFileInfo(lock.fileName()).absoluteFilePath(), guard);
        guarding.outcome != Taking::Taken)
        return guarding;
    const Taking taking = attemptGuarded(lock, nameless, tables);
    if (guard >= 0)
        ::close(guard);
    return taking;
}

const char* obstacleKey(Obstacle obstacle)
{
    switch (obstacle) {
    case Obstacle::Folder:
        return "LAB_LOCK_FOLDER";
    case Obstacle::SymbolicLink:
        return "LAB_LOCK_SYMBOLIC_LINK";
    case Obstacle::NamedPipe:
        return "LAB_LOCK_NAMED_PIPE";
    case Obstacle::SpecialFile:
        return "LAB_LOCK_SPECIAL_FILE";
    case Obstacle::AnotherAccountsFile:
        return "LAB_LOCK_ANOTHER_ACCOUNTS_FILE";
    case Obstacle::FileOthersCanOpen:
        return "LAB_LOCK_FILE_OTHERS_CAN_OPEN";
    case Obstacle::FileThatCannotBeOpened:
        return "LAB_LOCK_FILE_CANNOT_BE_OPENED";
    case Obstacle::LeftLock:
        return "LAB_LOCK_LEFT_LOCK";
    case Obstacle::UncheckedLock:
        return "LAB_LOCK_UNCHECKED_LOCK";
    case Obstacle::None:
        break;
    }
    return "";
}

}  // namespace

QString Taking::obstacleText() const
{
    const QString what = uiText("LockFileEntry", obstacleKey(obstacle));
    return reason.isEmpty() ? what : what + u" ("_s + reason + u')';
}

Taking take(QLockFile& lock, int waitMs, NamelessLock nameless, const KernelFileLocks::Tables& tables)
{
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        const Taking taking = attempt(lock, nameless, tables);
        if (taking.outcome != Taking::Held || deadline.hasExpired())
            return taking;
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(kRetryMs, deadline.remainingTime())));
    }
}

}  // namespace LockFileEntry
