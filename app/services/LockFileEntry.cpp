#include "services/LockFileEntry.h"

#include "services/KernelFileLocks.h"
#include "services/ServiceLog.h"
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

// A left lock, read without waiting and never opened for writing. A live holder keeps the
// kernel's lock of its file, which no stale rule overrides: where the lock cannot be opened
// (another user's, 0600) the kernel's table tells whether anyone holds it, and only one that
// no process holds is judged, by its age alone, as Qt judges a lock it cannot read.
bool isStale(const QByteArray& path, const QLockFile& lock, NamelessLock nameless)
{
    struct stat status {};
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return ::lstat(path.constData(), &status) == 0 && !KernelFileLocks::anyHeld(status.st_dev, status.st_ino)
            && isApparentlyStale(std::nullopt, ageMs(status), lock.staleLockTime(), nameless);
    QByteArray content(kContentLimit, Qt::Uninitialized);
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    const ssize_t length = ::read(fd, content.data(), static_cast<size_t>(content.size()));
    content.resize(std::max<ssize_t>(length, 0));
    const bool known = ::fstat(fd, &status) == 0;
    ::close(fd);
    return free && known && isApparentlyStale(holderIn(content), ageMs(status), lock.staleLockTime(), nameless);
}

// Why what lies at the lock's name is to go, for the log; none where nothing does.
std::optional<QString> whatGoes(const QByteArray& path, const QLockFile& lock, NamelessLock nameless)
{
    struct stat status {};
    if (::lstat(path.constData(), &status) != 0)
        return std::nullopt;
    if (!S_ISREG(status.st_mode))
        return u"what is no lock"_s;
    if (isStale(path, lock, nameless))
        return u"a stale lock"_s;
    return std::nullopt;
}

// Without following a link; a folder only when empty.
int removeEntry(const QByteArray& path)
{
    struct stat status {};
    const bool folder = ::lstat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode);
    return (folder ? ::rmdir(path.constData()) : ::unlink(path.constData())) == 0 ? 0 : errno;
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
    struct stat folder {};
    if (::geteuid() == 0 && ::stat(QFile::encodeName(QFileInfo(guardPath).path()).constData(), &folder) == 0
        && ::fchown(made, folder.st_uid, folder.st_gid) != 0)
        qCWarning(lcServices).noquote() << "Cannot give the lock's guard to the folder's owner" << guardPath;
    return made;
}

// The kernel's lock of the guard beside the lock, taken without waiting: Held while another
// taker looks, Blocked where the guard is not a file of the user's own (anyone who can open it
// could hold it for good). Where nothing lies at its name and it cannot be made, nothing can
// be removed or made in the folder either, and the attempt goes on without it. fd is the
// guard's descriptor when Taken, -1 where there is none.
Taking takeGuard(const QString& lockPath, int& fd)
{
    const QString guardPath = lockPath + u".guard"_s;
    const QByteArray guard = QFile::encodeName(guardPath);
    fd = openGuard(guardPath);
    struct stat status {};
    if (fd < 0) {
        const int error = errno;
        if (::lstat(guard.constData(), &status) != 0)
            return {Taking::Taken, {}, {}};
        return {Taking::Blocked, guardPath, systemWords(error)};
    }
    Taking taking{Taking::Taken, {}, {}};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || (status.st_uid != ::geteuid() && ::geteuid() != 0))
        taking = {Taking::Blocked, guardPath, systemWords(EPERM)};
    else if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        taking = {Taking::Held, {}, {}};
    if (taking.outcome != Taking::Taken)
        ::close(fd);
    return taking;
}

Taking attemptGuarded(QLockFile& lock, NamelessLock nameless)
{
    const QString lockPath = QFileInfo(lock.fileName()).absoluteFilePath();
    const QByteArray path = QFile::encodeName(lockPath);
    if (const std::optional<QString> what = whatGoes(path, lock, nameless)) {
        qCInfo(lcServices).noquote() << "Removing" << *what << "at a lock's name" << lockPath;
        if (const int error = removeEntry(path); error != 0 && error != ENOENT)
            return {Taking::Blocked, lockPath, systemWords(error)};
    }
    if (lock.tryLock(0))
        return {Taking::Taken, {}, {}};
    return {lock.error() == QLockFile::LockFailedError ? Taking::Held : Taking::Failed, {}, {}};
}

Taking attempt(QLockFile& lock, NamelessLock nameless)
{
    int guard = -1;
    if (const Taking guarding = takeGuard(QFileInfo(lock.fileName()).absoluteFilePath(), guard);
        guarding.outcome != Taking::Taken)
        return guarding;
    const Taking taking = attemptGuarded(lock, nameless);
    if (guard >= 0)
        ::close(guard);
    return taking;
}

}  // namespace

Taking take(QLockFile& lock, int waitMs, NamelessLock nameless)
{
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        const Taking taking = attempt(lock, nameless);
        if (taking.outcome != Taking::Held || deadline.hasExpired())
            return taking;
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(kRetryMs, deadline.remainingTime())));
    }
}

}  // namespace LockFileEntry
