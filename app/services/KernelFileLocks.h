#pragma once

#include <QByteArray>
#include <QString>

// The kernel's table of the locks processes hold on files (flock, fcntl), which names each
// locked file by its device and inode: the one way to tell that a file is held where the file
// itself cannot be opened.
namespace KernelFileLocks {

// Where the kernel's tables are read.
struct Tables {
    QString locks = QStringLiteral("/proc/locks");
    // The table names a file by its file system's device, which is its mount's; stat gives a
    // btrfs subvolume's file another. Where the mount cannot be found, the inode alone names it.
    QString mounts = QStringLiteral("/proc/self/mountinfo");
};

// What the table says of one file.
struct Holding {
    enum Outcome {
        Free,
        Held,
        Unknown,  // the file or the table cannot be read: nothing is taken for free on a guess
    };
    Outcome outcome = Unknown;
    // Unknown: what could not be read, and the system's words.
    QString reason;
};

// Whether any process holds a lock of the file at path (a link itself, not what it names).
Holding holding(const QByteArray& path, const Tables& tables = {});

}  // namespace KernelFileLocks
