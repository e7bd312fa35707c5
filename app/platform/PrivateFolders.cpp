#include "platform/PrivateFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PrivateFolders {

namespace {

QByteArray nameOf(const QString& path)
{
    return QFile::encodeName(path);
}

// Qt's rules: writing alone empties the file unless it appends or must be new.
int accessFlags(QIODevice::OpenMode mode)
{
    if (mode.testFlag(QIODevice::Append))
        return O_WRONLY | O_APPEND;
    if (mode.testFlag(QIODevice::ReadOnly))
        return O_RDWR | (mode.testFlag(QIODevice::Truncate) ? O_TRUNC : 0);
    return O_WRONLY | O_TRUNC;
}

}  // namespace

bool make(const QString& path)
{
    const QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (QFileInfo(folder).isDir())
        return true;
    const QString parent = QFileInfo(folder).path();
    if (parent != folder)
        make(parent);
    // Another start may make it at the same moment; where the parent is missing, this fails.
    if (::mkdir(nameOf(folder).constData(), S_IRWXU) != 0)
        return errno == EEXIST && QFileInfo(folder).isDir();
    giveMadeFolder(folder);
    return true;
}

// Opened without following a link put at its name since it was made; what another account
// moved to the name since is not this run's to give.
void giveMadeFolder(const QString& folder)
{
    const int fd = ::open(nameOf(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat made {};
    if (::fstat(fd, &made) == 0 && made.st_uid == ::geteuid())
        giveToFoldersOwner(fd, QFileInfo(QDir::cleanPath(folder)).path());
    ::close(fd);
}

// Never through a link at the name (a run as root would write wherever another account points
// it), nor into a named pipe, which waits for a reader for ever, or a device.
bool open(QFile& file, QIODevice::OpenMode mode)
{
    const QByteArray name = nameOf(file.fileName());
    constexpr int kNoSurprise = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = ::open(name.constData(), accessFlags(mode) | kNoSurprise | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR);
    const bool made = fd >= 0;
    if (!made && errno == EEXIST)
        fd = ::open(name.constData(), accessFlags(mode) | kNoSurprise);
    if (fd < 0)
        return false;
    struct stat found {};
    if (::fstat(fd, &found) != 0 || !S_ISREG(found.st_mode)) {
        ::close(fd);
        return false;
    }
    if (made)
        giveToFoldersOwner(fd, QFileInfo(file.fileName()).absolutePath());
    if (file.open(fd, mode, QFileDevice::AutoCloseHandle))
        return true;
    ::close(fd);
    return false;
}

bool giveToFoldersOwner(int fd, const QString& folder)
{
    if (::geteuid() != 0)
        return true;
    struct stat owner {};
    if (::stat(nameOf(folder).constData(), &owner) != 0)
        return false;
    return owner.st_uid == 0 || ::fchown(fd, owner.st_uid, owner.st_gid) == 0;
}

bool isAnotherAccountsLinkElsewhere(const QString& path)
{
    struct stat link {};
    if (::lstat(nameOf(path).constData(), &link) != 0 || !S_ISLNK(link.st_mode) || link.st_uid == ::geteuid())
        return false;
    const QFileInfo file(path);
    const QString canonical = file.canonicalFilePath();
    const QString target = canonical.isEmpty() ? file.symLinkTarget() : canonical;
    struct stat named {};
    if (::stat(nameOf(target).constData(), &named) != 0
        && ::stat(nameOf(QFileInfo(target).path()).constData(), &named) != 0)
        return true;
    return named.st_uid != link.st_uid;
}

}  // namespace PrivateFolders
