/*
 * Routes access to the device list through InstalledSeam, where an installed object wins over the
 * backend in ProgramBackends.
 */
#include "platform/DeviceInventory.h"

#include "platform/InstalledSeam.h"

DeviceInventory& DeviceInventory::current()
{
    return InstalledSeam<DeviceInventory>::current(&ProgramBackends::deviceInventory);
}

void DeviceInventory::install(DeviceInventory* inventory)
{
    InstalledSeam<DeviceInventory>::install(inventory);
}
