/*
 * Converts the devices of the bench's host into inventory entries, afresh on each call. The
 * optional always holds a list, so a host without devices gives an empty list and not a missing
 * one.
 */
#include "platform/sim/SimDeviceInventory.h"

#include "sim/Bench.h"

SimDeviceInventory::SimDeviceInventory(std::shared_ptr<Sim::Bench> bench)
    : m_bench(std::move(bench))
{
}

std::optional<QList<InventoryDevice>> SimDeviceInventory::presentDevices() const
{
    QList<InventoryDevice> devices;
    for (const Sim::HostDevice& device : m_bench->host().devices()) {
        InventoryDevice entry;
        for (const std::string& id : device.hardwareIds)
            entry.hardwareIds.append(QString::fromStdString(id));
        entry.friendlyName = QString::fromStdString(device.friendlyName);
        devices.append(entry);
    }
    return devices;
}
