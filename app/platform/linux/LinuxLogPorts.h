#pragma once

#include "platform/LogPorts.h"

#include "shared/SysfsRoot.h"

// The machine's serial ports as Qt lists them, each with the USB device sysfs puts it under.
class LinuxLogPorts : public LogPorts {
public:
    explicit LinuxLogPorts(const QString& sysfsRoot = QStringLiteral("/sys"));

    QList<LogPortInfo> availablePorts() const override;
    QString usbDeviceOf(const QString& devicePath) const override;
    // The USB device folder above a tty node's device ("ttyACM0"); empty for a port of no USB
    // device.
    QString usbDeviceOfPort(const QString& portName) const;

private:
    KYTSDK::Platform::SysfsRoot m_sysfs;
};
