#include "services/KernelFileLocks.h"

#include <QFile>

#include <algorithm>
#include <optional>

#include <sys/sysmacros.h>

namespace KernelFileLocks {

namespace {

std::optional<qulonglong> number(const QByteArray& text, int base)
{
    bool read = false;
    const qulonglong value = text.toULongLong(&read, base);
    return read ? std::optional(value) : std::nullopt;
}

// A row names its file as "major:minor:inode", the device numbers in hexadecimal.
bool namesFile(const QByteArray& field, dev_t device, ino_t inode)
{
    const QList<QByteArray> parts = field.split(':');
    return parts.size() == 3 && number(parts[0], 16) == major(device) && number(parts[1], 16) == minor(device)
        && number(parts[2], 10) == inode;
}

// "1: FLOCK  ADVISORY  WRITE 1234 fe:00:10953113 0 EOF", a waiter's row with "->" after the
// number; the file's field is the one of two colons in either.
bool rowNamesFile(const QByteArray& row, dev_t device, ino_t inode)
{
    const QList<QByteArray> fields = row.simplified().split(' ');
    return std::any_of(fields.cbegin(), fields.cend(),
                       [&](const QByteArray& field) { return namesFile(field, device, inode); });
}

}  // namespace

bool anyHeld(dev_t device, ino_t inode, const QString& table)
{
    QFile rows(table);
    if (!rows.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return true;
    // The kernel makes the table as it is read, so its size is unknown until it ends.
    const QByteArray content = rows.readAll();
    if (rows.error() != QFileDevice::NoError)
        return true;
    const QList<QByteArray> lines = content.split('\n');
    return std::any_of(lines.cbegin(), lines.cend(),
                       [&](const QByteArray& line) { return rowNamesFile(line, device, inode); });
}

}  // namespace KernelFileLocks
