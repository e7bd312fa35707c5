#include "platform/linux/LinuxStaleDeviceCleanup.h"

DisconnectedDeviceListing LinuxStaleDeviceCleanup::listDisconnectedDevices()
{
    return {DisconnectedDeviceListing::Outcome::Listed, {}};
}

void LinuxStaleDeviceCleanup::startCleanup(const QString&, const QString& markerPath)
{
    writeMarker(markerPath);
}
