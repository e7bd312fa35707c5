#include "platform/linux/LinuxLogPorts.h"

#include <QSerialPortInfo>

QList<LogPortInfo> LinuxLogPorts::availablePorts() const
{
    QList<LogPortInfo> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        ports.append({info.portName(), info.systemLocation(), info.serialNumber(), info.hasProductIdentifier(),
                      info.productIdentifier()});
    return ports;
}
