#include "services/KernelFileLocks.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace Qt::StringLiterals;

namespace KernelFileLocks {

namespace {

// The devices a row may name the file by; none: any device.
struct LockedFile {
    QList<dev_t> devices;
    ino_t inode = 0;
};

std::optional<qulonglong> number(const QByteArray& text, int base)
{
    bool read = false;
    const qulonglong value = text.toULongLong(&read, base);
    return read ? std::optional(value) : std::nullopt;
}

// A device as "major" and "minor" numbers in the given base.
std::optional<dev_t> deviceNumber(const QByteArray& majorText, const QByteArray& minorText, int base)
{
    const std::optional<qulonglong> majorNumber = number(majorText, base);
    const std::optional<qulonglong> minorNumber = number(minorText, base);
    return majorNumber && minorNumber ? std::optional(makedev(*majorNumber, *minorNumber)) : std::nullopt;
}

QString unreadable(const QString& what, int error)
{
    return what + u": "_s + QString::fromLocal8Bit(std::strerror(error));
}

// The kernel makes its tables as they are read, so their size is unknown until they end.
std::optional<QByteArray> readTable(const QString& table, QString* reason)
{
    QFile rows(table);
    if (!rows.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        *reason = table + u": "_s + rows.errorString();
        return std::nullopt;
    }
    QByteArray content = rows.readAll();
    if (rows.error() != QFileDevice::NoError) {
        *reason = table + u": "_s + rows.errorString();
        return std::nullopt;
    }
    return content;
}

// "36 35 0:41 / /home rw,relatime - btrfs /dev/vda2 rw": the mount's id, its parent's, and
// its device "major:minor" in decimal.
std::optional<dev_t> mountDevice(quint64 mountId, const QString& mounts)
{
    QString ignored;
    const std::optional<QByteArray> content = readTable(mounts, &ignored);
    if (!content)
        return std::nullopt;
    for (const QByteArray& row : content->split('\n')) {
        const QList<QByteArray> fields = row.split(' ');
        if (fields.size() < 3 || number(fields[0], 10) != mountId)
            continue;
        const QList<QByteArray> numbers = fields[2].split(':');
        const std::optional<dev_t> device =
            numbers.size() == 2 ? deviceNumber(numbers[0], numbers[1], 10) : std::nullopt;
        if (device)
            return device;
    }
    return std::nullopt;
}

std::optional<LockedFile> lockedFileAt(const QByteArray& path, const QString& mounts, QString* reason)
{
    struct statx status {};
    if (::statx(AT_FDCWD, path.constData(), AT_SYMLINK_NOFOLLOW, STATX_INO | STATX_MNT_ID, &status) != 0) {
        *reason = unreadable(QFile::decodeName(path), errno);
        return std::nullopt;
    }
    LockedFile file;
    file.inode = status.stx_ino;
    const std::optional<dev_t> mount =
        (status.stx_mask & STATX_MNT_ID) ? mountDevice(status.stx_mnt_id, mounts) : std::nullopt;
    if (mount)
        file.devices = {makedev(status.stx_dev_major, status.stx_dev_minor), *mount};
    return file;
}

// A row names its file as "major:minor:inode", the device numbers in hexadecimal.
bool namesFile(const QByteArray& field, const LockedFile& file)
{
    const QList<QByteArray> parts = field.split(':');
    if (parts.size() != 3 || number(parts[2], 10) != file.inode)
        return false;
    const std::optional<dev_t> device = deviceNumber(parts[0], parts[1], 16);
    return device && (file.devices.isEmpty() || file.devices.contains(*device));
}

// "1: FLOCK  ADVISORY  WRITE 1234 fe:00:10953113 0 EOF", a waiter's row with "->" after the
// number; the file's field is the one of two colons in either.
bool rowNamesFile(const QByteArray& row, const LockedFile& file)
{
    const QList<QByteArray> fields = row.simplified().split(' ');
    return std::any_of(fields.cbegin(), fields.cend(), [&](const QByteArray& field) { return namesFile(field, file); });
}

}  // namespace

Holding holding(const QByteArray& path, const Tables& tables)
{
    Holding answer;
    const std::optional<LockedFile> file = lockedFileAt(path, tables.mounts, &answer.reason);
    if (!file)
        return answer;
    const std::optional<QByteArray> content = readTable(tables.locks, &answer.reason);
    if (!content)
        return answer;
    const QList<QByteArray> rows = content->split('\n');
    const bool held = std::any_of(rows.cbegin(), rows.cend(), [&](const QByteArray& row) { return rowNamesFile(row, *file); });
    return {held ? Holding::Held : Holding::Free, {}};
}

}  // namespace KernelFileLocks
