#include "online/InstallerCopy.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>

#include <fcntl.h>

namespace {

Q_LOGGING_CATEGORY(lcInstallerCopy, "ordwell.online.download", QtInfoMsg)

constexpr qint64 kCopyBlockBytes = 64 * 1024;

QString folderTemplate()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/ordwell-installer-XXXXXX");
}

}  // namespace

InstallerCopy::InstallerCopy(const QString& folderTemplate)
    : m_folder(folderTemplate)
{
}

std::unique_ptr<InstallerCopy> InstallerCopy::make(const QString& sourcePath)
{
    // A link in the Downloads folder could point anywhere: it is not followed.
    const int descriptor = ::open(QFile::encodeName(sourcePath).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    QFile source;
    if (descriptor < 0 || !source.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        qCWarning(lcInstallerCopy) << "cannot read the installer" << sourcePath;
        return nullptr;
    }
    std::unique_ptr<InstallerCopy> copy(new InstallerCopy(folderTemplate()));
    if (!copy->m_folder.isValid() || !copy->fillFrom(source, QFileInfo(sourcePath).fileName())) {
        qCWarning(lcInstallerCopy) << "cannot copy the installer into" << copy->m_folder.path();
        return nullptr;
    }
    return copy;
}

// Written through one handle, then opened once for reading: a file open for writing cannot be
// started.
bool InstallerCopy::fillFrom(QFile& source, const QString& fileName)
{
    QFile writer(m_folder.filePath(fileName));
    if (!writer.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    while (!source.atEnd()) {
        const QByteArray block = source.read(kCopyBlockBytes);
        if (block.isEmpty() || writer.write(block) != block.size())
            return false;
    }
    if (!writer.flush())
        return false;
    writer.close();
    m_file.setFileName(writer.fileName());
    // Read and run for the owner only, set on the open file.
    return m_file.open(QIODevice::ReadOnly) && m_file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
}
