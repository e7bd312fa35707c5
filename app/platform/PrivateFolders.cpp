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

// Opened without following a link put at its name since it was made.
void giveMadeFolder(const QString& folder)
{
    const int fd = ::open(nameOf(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    giveToFoldersOwner(fd, QFileInfo(QDir::cleanPath(folder)).path());
    ::close(fd);
}

bool open(QFile& file, QIODevice::OpenMode mode)
{
    const int made = ::open(nameOf(file.fileName()).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                            S_IRUSR | S_IWUSR);
    if (made < 0)
        return file.open(mode);
    giveToFoldersOwner(made, QFileInfo(file.fileName()).absolutePath());
    ::close(made);
    return file.open(mode);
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

}  // namespace PrivateFolders
