#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// One serial port the system lists.
struct LogPortInfo {
    // The plain name ("ttyACM0"): log folders and report archives are named after it.
    QString portName;
    // What QSerialPort opens ("/dev/ttyACM0", a pseudo-terminal on the bench).
    QString systemLocation;
    // The USB serial number; empty when the port has none.
    QString serialNumber;
    // The USB product id; hasProductId false on a port without USB ids.
    bool hasProductId = false;
    quint16 productId = 0;
    // The sysfs folder of the USB device the port belongs to; empty where the system does not
    // tell it.
    QString usbDevice = {};
};

// The serial ports on which devices send their troubleshooting output. The ports themselves
// are opened with QSerialPort; only the listing differs, since a test's port has no USB ids.
// Backends: LinuxLogPorts, SimLogPorts.
class LogPorts {
public:
    virtual ~LogPorts() = default;

    // In the system's order.
    virtual QList<LogPortInfo> availablePorts() const = 0;
    // The sysfs folder of the USB device behind a listed device's interface path (its video
    // source's), as a port's usbDevice names it; empty where it cannot be told.
    virtual QString usbDeviceOf(const QString& devicePath) const = 0;

    static LogPorts& current();
    // Tests: null returns to the backend chosen at program start. The caller keeps ownership.
    static void install(LogPorts* ports);
};
