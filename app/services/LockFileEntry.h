#pragma once

#include "services/KernelFileLocks.h"

#include <QString>

class QLockFile;

// What lies at the name of one of Qt's lock files, and the taking of the lock. Qt's lock is a
// regular file: a folder, a named pipe, a device or a link left at its name by anything but a
// lock would make every attempt wait for it, or read as held for good, and opening a named pipe
// waits for ever. Qt removes a stale lock only after opening it for writing, so a left lock the
// user may remove but not write (another user's, or read-only) would read as held for good too.
namespace LockFileEntry {

// What lies at a lock's or its guard's name and keeps the lock from being taken.
enum class Obstacle {
    None,
    Folder,
    SymbolicLink,
    NamedPipe,
    SpecialFile,  // a device or a socket
    AnotherAccountsFile,
    FileOthersCanOpen,
    FileThatCannotBeOpened,
    LeftLock,  // stale, and it cannot be removed
    UncheckedLock,  // the kernel's table of locks cannot tell whether a process holds it
};

// What came of an attempt to take a lock.
struct Taking {
    enum Outcome {
        Taken,
        Held,  // a live process holds it
        Blocked,  // what lies at its name or its guard's is in the way (obstacle)
        Failed,  // the lock cannot be made there (no such folder, no right to write it, full disk)
    };
    Outcome outcome = Failed;
    // Blocked: the lock's or its guard's name, what lies there and, where the system gave one,
    // its reason in the system's words.
    QString path;
    Obstacle obstacle = Obstacle::None;
    QString reason;

    // Blocked: what lies at path, and why it stays, as the user reads it.
    QString obstacleText() const;
};

// How a left lock that names no process (empty, cut short, unreadable) is judged: by its age, as
// Qt judges it, or as stale at once, where no live taker can have left it so.
enum class NamelessLock { JudgedByAge, Stale };

// Takes lock, waiting at most waitMs for a live holder to let it go. Each attempt holds the
// kernel's lock of a guard beside the lock (its name and ".guard", a file of the user's own
// that only the user can open, kept for later takers) while it looks at the name, removes what
// cannot be a lock and a left lock that Qt's stale rules (with lock's stale time) find stale,
// both unopened for writing, and tries the lock, so that every taker looks only after any
// other taker's lock exists. A folder at the name goes only when empty: what is inside is not
// the lock's. A left lock whose holder the kernel's table cannot tell is kept, Blocked. At the
// guard's name anything but a file of the user's that no other account can open is Blocked,
// never removed: another taker may hold what lies there. tables: where the kernel's are read.
Taking take(QLockFile& lock, int waitMs, NamelessLock nameless = NamelessLock::JudgedByAge,
            const KernelFileLocks::Tables& tables = {});

}  // namespace LockFileEntry
