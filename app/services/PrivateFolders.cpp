#include "services/PrivateFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <sys/stat.h>

namespace PrivateFolders {

bool make(const QString& path)
{
    const QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (QFileInfo(folder).isDir())
        return true;
    if (const QString parent = QFileInfo(folder).path(); parent != folder)
        make(parent);
    // Another start may make it at the same moment; where the parent is missing, this fails.
    return ::mkdir(QFile::encodeName(folder).constData(), S_IRWXU) == 0 || (errno == EEXIST && QFileInfo(folder).isDir());
}

}  // namespace PrivateFolders
