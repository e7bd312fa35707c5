#pragma once

#include "kytsdk/KytKYTDeviceController.h"

#include <QString>

// The device a lighting page drives, and its controller as the controller cache last handed it
// out (the cache owns it; the page never closes it). The cache may rewrite the key to the
// matched device's path, and the page passes it on as it then reads.
class LightingDevice {
public:
    using Controller = KYTSDK::Device::Controller::KytKYTDeviceController;

    LightingDevice(const QString& pidKey, const QString& devicePath, const QString& friendlyName);

    // Asks the controller cache again; null when the device is not there.
    Controller* open();
    Controller* controller() const { return m_controller; }

private:
    QString m_pidKey;
    QString m_devicePath;
    QString m_friendlyName;
    Controller* m_controller = nullptr;
};
