#pragma once

#include "services/DeviceRecord.h"
#include "services/TorvDeviceType.h"

#include <QList>
#include <QMap>
#include <QString>

// Turns the SDK's device lists into the program's models, and the small lookups pages use
// to find a device by a fragment of its path or by its id. Pure functions of the lists they
// are given; every comparison is case-sensitive ("contains" is an exact substring).
class DeviceRecognition {
public:
    using DeviceMap = QMap<QString, TORV_DEVICE_TYPE>;

    // Video sources by path (and, for the dual-input card, display name), microphones by
    // audio name, and the serial ports left after one is set aside per VX64PRO.
    static DeviceMap recognise(const QList<DeviceRecord>& videoSources, const QList<DeviceRecord>& audioSources,
                               const QList<DeviceRecord>& serialPorts);

    static bool hasDevice(const QList<DeviceRecord>& videoSources, const QString& text);
    // The id of the last source whose path contains the key; empty when none does.
    static QString deviceIdByPid(const QList<DeviceRecord>& videoSources, const QString& key);
    // The display name of the first source with exactly this id; empty when none has it.
    static QString deviceNameById(const QList<DeviceRecord>& videoSources, const QString& id);
    // The display name of the first source whose path contains the key; empty when none does.
    static QString deviceNameByPid(const QList<DeviceRecord>& videoSources, const QString& key);
    // VX92 units, counted by their first USB output.
    static int vx92Count(const QList<DeviceRecord>& videoSources);
};
