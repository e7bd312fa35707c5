#pragma once

#include <QSettings>
#include <QString>
#include <QTemporaryDir>

// A private configuration folder for the settings store, removed with the object; the
// system's configuration folder of Qt's settings lies in it too, as "system".
class SettingsFolder {
public:
    SettingsFolder()
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_folder.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, filePath(QStringLiteral("system")));
    }

    // Where the store keeps CommonSetting.ini inside the folder.
    QString settingsFile() const { return filePath(QStringLiteral("Ordwell/CommonSetting.ini")); }
    // A path inside the folder.
    QString filePath(const QString& relative) const { return m_folder.filePath(relative); }

    // Writes the file by hand, as a user or an older version might have left it.
    void writeFile(const QByteArray& content) const;

private:
    QTemporaryDir m_folder;
};
