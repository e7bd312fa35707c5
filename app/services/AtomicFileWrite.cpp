#include "services/AtomicFileWrite.h"

#include "platform/PrivateFolders.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace AtomicFileWrite {

// The explicit flush is checked because commit() renames the temporary copy over the file
// even when its own last flush fails (a full disk), which would leave a cut file.
QString save(const QString& path, const QByteArray& content, std::optional<QFileDevice::Permissions> newFilePermissions)
{
    // QSaveFile writes what a link names.
    if (PrivateFolders::isAnotherAccountsLinkElsewhere(path))
        return QString::fromLocal8Bit(std::strerror(EACCES));
    const bool isNew = !QFileInfo::exists(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (isNew && newFilePermissions && !file.setPermissions(*newFilePermissions))
        return file.errorString();
    // The copy that replaces the file is this write's own.
    if (!PrivateFolders::giveToFoldersOwner(file.handle(), QFileInfo(path).absolutePath()))
        return QString::fromLocal8Bit(std::strerror(errno));
    if (file.write(content) != content.size() || !file.flush())
        return file.errorString();
    if (!file.commit())
        return file.errorString();
    return {};
}

}  // namespace AtomicFileWrite
