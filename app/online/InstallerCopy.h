#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// A private copy of a downloaded installer, so that the bytes that are checked are the bytes
// that start: any program of the user can replace a file in the Downloads folder, and the
// elevation prompt leaves seconds between the check and the start. The copy keeps the
// download's name, in a fresh folder of mode 0700 under the user's runtime folder; it is
// read-only before it is checked and stays open once, for the check. The folder goes with
// the object unless keep() was called: a started installer runs on after this program ended,
// and the session's runtime folder is cleared at logout.
class InstallerCopy {
public:
    // None when the source is a link, cannot be read or the copy cannot be written.
    static std::unique_ptr<InstallerCopy> make(const QString& sourcePath);

    QString filePath() const { return m_file.fileName(); }
    // The copy, open for reading from its first byte.
    QFile& file() { return m_file; }
    void keep() { m_folder.setAutoRemove(false); }

private:
    explicit InstallerCopy(const QString& folderTemplate);
    bool fillFrom(QFile& source, const QString& fileName);

    QTemporaryDir m_folder;
    QFile m_file;
};
