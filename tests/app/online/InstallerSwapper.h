#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// Another program of the same user that tries, at every moment it can, to have other bytes
// started in place of a verified installer: one process renames its own bytes over every file
// in the program's private copy folders (runtime folder, "ordwell-installer-*"), another
// writes them into every open copy of the installer it finds in any process of the user
// (/proc/<pid>/fd/<n> naming the copy's memory file or a file of a copy folder). Both run until
// the object goes.
class InstallerSwapper {
public:
    InstallerSwapper(const QString& runtimeFolder, const QString& installerName, const QByteArray& otherBytes);
    ~InstallerSwapper();

    InstallerSwapper(const InstallerSwapper&) = delete;
    InstallerSwapper& operator=(const InstallerSwapper&) = delete;

private:
    pid_t m_renamer = -1;
    pid_t m_writer = -1;
};
