#include "services/LockFileEntry.h"

#include "services/ServiceLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace LockFileEntry {

void removeWhatCannotBeALock(const QString& lockPath)
{
    // QFileInfo only asks the file system about the entry; it opens nothing.
    const QFileInfo entry(lockPath);
    if (!entry.isSymLink() && (!entry.exists() || entry.isFile()))
        return;
    qCInfo(lcServices).noquote() << "Removing what lies at a lock's name and is no lock" << lockPath;
    if (entry.isDir() && !entry.isSymLink())
        QDir(lockPath).removeRecursively();
    else
        QFile::remove(lockPath);
}

}  // namespace LockFileEntry
