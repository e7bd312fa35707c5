#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One present device of the system as the device set-up store lists it.
struct InventoryDevice {
    QStringList hardwareIds;
    QString friendlyName;
    QString description;
};

// The system's list of present devices of every class. Backends: LinuxDeviceInventory,
// SimDeviceInventory; tests give their own list.
class DeviceInventory {
public:
    virtual ~DeviceInventory() = default;

    // Null when the list cannot be read.
    virtual std::optional<QList<InventoryDevice>> presentDevices() const = 0;

    static DeviceInventory& current();
    // Tests: null returns to the backend chosen at program start. The caller keeps ownership.
    static void install(DeviceInventory* inventory);
};
