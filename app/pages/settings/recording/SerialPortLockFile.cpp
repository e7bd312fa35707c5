/*
 * Works out the lock path from strings and folder checks alone: nothing is created or locked, so a
 * caller that needs an existing lock must check for the file itself.
 */
#include "pages/settings/recording/SerialPortLockFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

QString SerialPortLockFile::pathFor(const QString& systemLocation)
{
    const QStringList folders{QStringLiteral("/var/lock"), QStringLiteral("/etc/locks"),
                              QStringLiteral("/var/spool/locks"), QStringLiteral("/var/spool/uucp"),
                              QStringLiteral("/tmp"), QStringLiteral("/var/tmp"),
                              QStringLiteral("/var/lock/lockdev"), QStringLiteral("/run/lock"),
                              QStandardPaths::writableLocation(QStandardPaths::TempLocation)};
    const QLatin1StringView devices("/dev/");
    // "/dev/ttyACM0" gives "LCK..ttyACM0", and "/dev/usb/tty0" gives "LCK..usb_tty0"; a path
    // outside /dev keeps its full length.
    QString name = systemLocation.startsWith(devices) ? systemLocation.mid(devices.size()) : systemLocation;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    for (const QString& folder : folders) {
        const QString path = folder + QStringLiteral("/LCK..") + name;
        const QFileInfo folderInfo(folder);
        if (folderInfo.isReadable() && (QFile::exists(path) || folderInfo.isWritable()))
            return path;
    }
    return {};
}
