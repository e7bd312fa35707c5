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
    const QString parent = QFileInfo(folder).path();
    if (parent != folder && !make(parent))
        return false;
    // Another start may make it at the same moment.
    return ::mkdir(QFile::encodeName(folder).constData(), S_IRWXU) == 0 || (errno == EEXIST && QFileInfo(folder).isDir());
}

}  // namespace PrivateFolders
