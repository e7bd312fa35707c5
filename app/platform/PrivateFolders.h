#pragma once

#include <QIODevice>
#include <QString>

class QFile;

// What the program makes in the user's folders (cache, configuration, data) is the user's
// alone, as the XDG base directory rules ask: anyone who can open a folder can hold the
// kernel's lock of it or read what lies inside, and a device's log is the user's. A folder or
// file that exists keeps the mode its owner gave it. A run as root with another user's
// folders gives what it makes there to the folder's owner: as root's it would refuse every
// later write of the user's. Only what the run itself made is given, never what it found at
// the name, which may be a link to any file.
namespace PrivateFolders {

// Makes each missing folder of the path, mode 0700. True when the path is a folder then.
bool make(const QString& path);
// As root: gives a folder this run made to the owner of the folder it lies in.
void giveMadeFolder(const QString& folder);
// Opens file with mode (writing); a file it makes there is mode 0600. False where a link, a
// named pipe or anything else but a regular file lies at the name.
bool open(QFile& file, QIODevice::OpenMode mode);
// As root: gives what fd names, which this run made in folder, to the folder's owner. True
// where it is given or nothing is to be given.
bool giveToFoldersOwner(int fd, const QString& folder);

// A link another account made at path (a run as root with that account's folders) that names
// what is not that account's, or where nothing lies yet, a folder not its own: anything else it
// may name (the system's password file) is no file of that account's to write.
bool isAnotherAccountsLinkElsewhere(const QString& path);

}  // namespace PrivateFolders
