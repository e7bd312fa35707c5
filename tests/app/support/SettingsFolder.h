#pragma once

#include <QSettings>
#include <QString>
#include <QTemporaryDir>

// A private configuration folder for the settings store, removed with the object.
class SettingsFolder {
public:
    SettingsFolder() { QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_folder.path()); }

    // Where the store keeps CommonSetting.ini inside the folder.
    QString settingsFile() const { return m_folder.filePath(QStringLiteral("Ordwell/CommonSetting.ini")); }

    // Writes the file by hand, as a user or an older version might have left it.
    void writeFile(const QByteArray& content) const;

private:
    QTemporaryDir m_folder;
};
