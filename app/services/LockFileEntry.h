#pragma once

#include <QString>

// What lies at the name of one of Qt's lock files. Qt's lock is a regular file: a folder, a
// named pipe, a device or a link left at its name by anything but a lock would make every
// attempt wait for it, or read as held for good, and opening a named pipe waits for ever.
namespace LockFileEntry {

// Removes whatever lies at lockPath and cannot be a lock, without opening it; a regular file
// (a lock, live or stale) is left for the lock's own rules.
void removeWhatCannotBeALock(const QString& lockPath);

}  // namespace LockFileEntry
