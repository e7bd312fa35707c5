#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>
#include <utility>

// A new account's home for the process while the object lives: HOME a fresh folder, none of
// the XDG base directory variables set, so that every folder the program needs lies below the
// home and is made there. The variables are set back with the object.
class FreshHome {
public:
    FreshHome();
    ~FreshHome();
    FreshHome(const FreshHome&) = delete;
    FreshHome& operator=(const FreshHome&) = delete;

    bool isValid() const { return m_folder.isValid(); }
    QString path() const { return m_folder.path(); }
    QString filePath(const QString& relative) const { return m_folder.filePath(relative); }
    // What lies below the home (a link itself, not what it names) and is not the user's alone,
    // a folder 0700 and a file 0600, as "path mode" in octal; except is left out.
    QStringList openToOthers(const QStringList& except = {}) const;

private:
    QTemporaryDir m_folder;
    QList<std::pair<QByteArray, std::optional<QByteArray>>> m_saved;
};
