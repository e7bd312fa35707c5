#pragma once

#include "pages/PageRegistry.h"
#include "services/TorvDeviceType.h"

#include <QList>
#include <QString>

class DevicePage;
class WidgetDeviceList;

// How the device list builds and connects the device-information page of a model: the
// arguments its class's constructor takes, and the model row's signals with the list's slots.
struct DeviceInfoPageRow {
    using Arguments = PageArguments;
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

// One row per model, in the model table's order.
const QList<DeviceInfoPageRow>& deviceInfoPageRows();
// The row of a model value; null for a value outside the enumeration.
const DeviceInfoPageRow* findDeviceInfoPageRow(int type);
