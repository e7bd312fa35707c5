#pragma once

#include "services/DeviceRecord.h"

#include <QList>

// Fresh copies of the SDK's device lists, in the SDK's order. The SDK copies each list
// under its own lock, so a hot-plug event cannot tear one.
class SdkDeviceLists {
public:
    static QList<DeviceRecord> videoSources();
    static QList<DeviceRecord> audioSources();
    static QList<DeviceRecord> serialPorts();
};
