#pragma once

#include <QMetaType>

// The state of a device's troubleshooting log recording as pages report it.
enum DEVICE_CDC_STATE {
    DEVICE_CDC_SWITCHING_ON = 0,
    DEVICE_CDC_ON = 1,
    DEVICE_CDC_SWITCHING_OFF = 2,
    DEVICE_CDC_OFF = 3
};

Q_DECLARE_METATYPE(DEVICE_CDC_STATE)
