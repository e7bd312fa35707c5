#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// What another account needs to start a program of the build: a copy of the program and of each
// library it loads that the account cannot reach, in a fresh folder whose every parent lets
// others pass. A clone in root's own home (/root is 0700) or in a folder of mktemp -d shuts
// every other account out of the build tree.
class ReachableCopy {
public:
    // Copies into a fresh folder below base, a folder others may pass (firstFolderOthersMayPass).
    ReachableCopy(const QString& program, const QString& base);

    // Whether the copy was made (or none was needed); false where copying failed.
    bool isValid() const { return m_valid; }
    // What the account starts: the copy, or the program itself where the account reaches it.
    QString program() const { return m_program; }
    // The folder of the libraries' copies, to search first; empty where none was copied.
    QString libraryFolder() const { return m_libraryFolder; }

    // The first of candidates that every folder from it up to "/" lets others pass; empty where
    // none does, and then shutOut names, for each, the folder that does not.
    static QString firstFolderOthersMayPass(const QStringList& candidates, QString* shutOut);
    // Whether others may read path and pass every folder above it.
    static bool othersMayReach(const QString& path);

private:
    bool copy(const QString& program);
    QString copyIn(const QString& file);

    QTemporaryDir m_folder;
    QString m_program;
    QString m_libraryFolder;
    bool m_valid = false;
};
