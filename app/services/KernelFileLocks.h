#pragma once

#include <QString>

#include <sys/types.h>

// The kernel's table of the locks processes hold on files (flock, fcntl), which names each
// locked file by its device and inode: the one way to tell that a file is held where the file
// itself cannot be opened.
namespace KernelFileLocks {

// Whether any process holds a lock of the file (device, inode) in the table. A table that
// cannot be read counts as holding it, so that nothing is taken for free on a guess.
bool anyHeld(dev_t device, ino_t inode, const QString& table = QStringLiteral("/proc/locks"));

}  // namespace KernelFileLocks
