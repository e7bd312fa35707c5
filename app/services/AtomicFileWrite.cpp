#include "services/AtomicFileWrite.h"

#include <QFileInfo>
#include <QSaveFile>

namespace AtomicFileWrite {

// The explicit flush is checked because commit() renames the temporary copy over the file
// even when its own last flush fails (a full disk), which would leave a cut file.
QString save(const QString& path, const QByteArray& content, std::optional<QFileDevice::Permissions> newFilePermissions)
{
    const bool isNew = !QFileInfo::exists(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (isNew && newFilePermissions && !file.setPermissions(*newFilePermissions))
        return file.errorString();
    if (file.write(content) != content.size() || !file.flush())
        return file.errorString();
    if (!file.commit())
        return file.errorString();
    return {};
}

}  // namespace AtomicFileWrite
