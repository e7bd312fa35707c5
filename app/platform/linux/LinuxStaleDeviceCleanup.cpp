/*
 * Answers a listing as successful with no entries, and ignores a clean-up's pattern, writing its
 * marker within the call.
 */
#include "platform/linux/LinuxStaleDeviceCleanup.h"

bool LinuxStaleDeviceCleanup::keepsDisconnectedEntries() const
{
    return false;
}

DisconnectedDeviceListing LinuxStaleDeviceCleanup::listDisconnectedDevices()
{
    return {DisconnectedDeviceListing::Outcome::Listed, {}};
}

void LinuxStaleDeviceCleanup::startCleanup(const QString&, const QString& markerPath)
{
    writeMarker(markerPath);
}
