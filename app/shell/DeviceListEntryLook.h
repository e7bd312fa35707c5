#pragma once

// The former name of DeviceListEntryRow, kept only for the screenshot tool until it takes the
// new one; nothing else includes this header.
#include "shell/DeviceListEntryRow.h"

using DeviceListEntryLook = DeviceListEntryRow;

inline const DeviceListEntryRow* findDeviceListEntryLook(int type)
{
    return findDeviceListEntryRow(type);
}
