/*
 * Selects the clean-up backend through InstalledSeam and gives the backends a shared way to write
 * the marker that tells of a clean-up's end.
 */
#include "platform/StaleDeviceCleanup.h"

#include "platform/InstalledSeam.h"
#include "platform/PlatformLog.h"
#include "platform/PrivateFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

StaleDeviceCleanup& StaleDeviceCleanup::current()
{
    return InstalledSeam<StaleDeviceCleanup>::current(&ProgramBackends::staleDeviceCleanup);
}

void StaleDeviceCleanup::install(StaleDeviceCleanup* cleanup)
{
    InstalledSeam<StaleDeviceCleanup>::install(cleanup);
}

void StaleDeviceCleanup::writeMarker(const QString& markerPath)
{
    const QString path = QDir::fromNativeSeparators(markerPath);
    QFile marker(path);
    // The order matters: the folder must exist before the file can be made in it. The first step
    // that fails skips the rest and leads to the warning; the caller is not told.
    if (!PrivateFolders::make(QFileInfo(path).absolutePath()) || !PrivateFolders::open(marker, QIODevice::WriteOnly)
        || marker.write("done\n") < 0)
        qCWarning(lcPlatform) << "Cannot write the clean-up marker" << markerPath;
}
