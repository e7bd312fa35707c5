#pragma once

#include "services/TorvDeviceType.h"

#include <QList>
#include <QString>

// How the device list builds and drives the device-information page of a model.
struct DeviceInfoPageRow {
    enum class Arguments {
        None,                    // the page takes only its parent
        DeviceId,                // parent, device id
        DeviceIdAndSecondOutput  // parent, device id, id of the VX92's second USB output
    };
    struct Connection {
        const char* pageSignal;  // normalised signature on the page
        const char* listSlot;    // normalised signature on WidgetDeviceList
    };

    TORV_DEVICE_TYPE type;
    Arguments arguments;
    QList<Connection> connections;
    bool stopStateTimer;
    bool onCdcState;
    bool retranslate;

    // "Widget<model>DevInfo".
    QString pageClass() const;
};

// One row per model, keyed by model.
const QList<DeviceInfoPageRow>& deviceInfoPageRows();
// The row of a model value; null for a value outside the enumeration.
const DeviceInfoPageRow* findDeviceInfoPageRow(int type);
