/*
 * Writes the settings file's bytes as given, making its parent folder first and replacing earlier
 * content.
 */
#include "SettingsFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

void SettingsFolder::writeFile(const QByteArray& content) const
{
    QDir().mkpath(QFileInfo(settingsFile()).path());
    QFile file(settingsFile());
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
}
