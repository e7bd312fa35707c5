#pragma once

#include "platform/LogPorts.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

// Which listed log port is a device's own. A port is when it names the device's USB serial, or
// lies below the USB device of the device's own nodes, or is the one port of its product id
// while the device is the one listed device of its model and the port tells of no other
// device. Anything else may be another device's: a recording of it would report that device's
// log as this one's.
class OwnLogPort {
public:
    // deviceId: the page's device id; the device's USB device is looked up once, now.
    explicit OwnLogPort(const QString& deviceId);

    // The index in listed of the device's port of the product id; none when it cannot be told.
    std::optional<qsizetype> find(const QList<LogPortInfo>& listed, quint16 productId) const;

private:
    enum class Owner { This, Other, Unknown };

    Owner ownerOf(const LogPortInfo& port) const;
    bool isOnlyDeviceOfItsModel() const;

    QString m_deviceId;
    // The device's USB serial as discovery turns it into the id's instance field.
    QString m_instance;
    QByteArray m_productId;
    QString m_usbDevice;
};
