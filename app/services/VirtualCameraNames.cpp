/*
 * Looks up each virtual camera by hardware id among the present devices and takes the name of the
 * first device that carries it.
 */
#include "services/VirtualCameraNames.h"

namespace {

// Hardware id of virtual camera n: this prefix and n in decimal, compared in upper case.
const QString kHardwareIdPrefix = QStringLiteral("TORVSWCTLVCAM");

bool carriesId(const InventoryDevice& device, const QString& target)
{
    for (const QString& id : device.hardwareIds) {
        if (id.toUpper().contains(target))
            return true;
    }
    return false;
}

QString nameOf(const QList<InventoryDevice>& devices, const QString& target)
{
    for (const InventoryDevice& device : devices) {
        // The description stands in when a device has no friendly name.
        if (carriesId(device, target))
            return device.friendlyName.isEmpty() ? device.description : device.friendlyName;
    }
    return {};
}

}  // namespace

QStringList VirtualCameraNames::find(const DeviceInventory& inventory)
{
    QStringList names;
    for (int camera = 1; camera <= CameraCount; ++camera) {
        // An unreadable inventory still adds an empty entry, so positions hold: camera 3,
        // "TORVSWCTLVCAM3", is at index 2.
        const std::optional<QList<InventoryDevice>> devices = inventory.presentDevices();
        names.append(devices ? nameOf(*devices, kHardwareIdPrefix + QString::number(camera)) : QString());
    }
    return names;
}
