#pragma once

#include "platform/DeviceInventory.h"

// The video devices under sysfs: a node's hardware ids are the modalias and the
// uevent PRODUCT of its device, its friendly name the node's "name" attribute.
class LinuxDeviceInventory : public DeviceInventory {
public:
    explicit LinuxDeviceInventory(QString sysfsRoot = QStringLiteral("/sys"));

    std::optional<QList<InventoryDevice>> presentDevices() const override;

private:
    QString m_sysfsRoot;
};
