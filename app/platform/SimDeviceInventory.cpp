/*
 * Answers with an empty list, not the nullopt that LinuxDeviceInventory gives when its class
 * folder is missing.
 */
#include "platform/SimDeviceInventory.h"

std::optional<QList<InventoryDevice>> SimDeviceInventory::presentDevices() const
{
    return QList<InventoryDevice>();
}
