#pragma once

#include <QByteArray>
#include <QString>

// The three texts of an SDK device record that the shell reads. Ids and paths are plain
// ASCII; the display name keeps the SDK's bytes, decoded where a lookup returns it.
struct DeviceRecord {
    QString id;
    QByteArray displayName;
    QString path;
};
