#pragma once

#include "services/TorvDeviceType.h"

#include <QList>
#include <QString>

class DevicePage;
class WidgetDeviceList;

// How the device list builds and connects the device-information page of a model.
struct DeviceInfoPageRow {
    enum class Arguments {
        None,                    // the page takes only its parent
        DeviceId,                // parent, device id
        DeviceIdAndSecondOutput  // parent, device id, id of the VX92's second USB output
    };
    // A signal the page raises and the list's slot that takes it.
    struct Connection {
        void (DevicePage::*pageSignal)();
        void (WidgetDeviceList::*listSlot)();
    };

    TORV_DEVICE_TYPE type;
    Arguments arguments;
    QList<Connection> connections;

    // "Widget<model>DevInfo".
    QString pageClass() const;
};

// One row per model, keyed by model.
const QList<DeviceInfoPageRow>& deviceInfoPageRows();
// The row of a model value; null for a value outside the enumeration.
const DeviceInfoPageRow* findDeviceInfoPageRow(int type);
