/*
 * Lists the bench's log ports and finds the USB device that belongs to a device path. The listing
 * converts the bench's own ports, while the lookup runs the Linux code on the bench's sysfs tree.
 */
#include "platform/sim/SimLogPorts.h"

#include "platform/linux/LinuxLogPorts.h"

#include "sim/Bench.h"
#include "sim/BenchDiscovery.h"
#include "sim/BenchLogPorts.h"

#include <QFile>

SimLogPorts::SimLogPorts(std::shared_ptr<Sim::Bench> bench)
    : m_bench(std::move(bench))
{
}

QList<LogPortInfo> SimLogPorts::availablePorts() const
{
    QList<LogPortInfo> ports;
    for (const auto& port : m_bench->logPorts().ports())
        ports.append({QString::fromStdString(port.name), QString::fromStdString(port.path),
                      QString::fromStdString(port.serialNumber), true, port.productId,
                      QFile::decodeName(QByteArray::fromStdString(port.usbDevice))});
    return ports;
}

// The devices' paths are discovery's, built from the bench's sysfs tree as from the machine's.
QString SimLogPorts::usbDeviceOf(const QString& devicePath) const
{
    // The tree belongs to discovery, so until the bench has made one there is nowhere to look and
    // the answer is empty.
    Sim::BenchDiscovery* const discovery = m_bench->madeDiscovery();
    if (!discovery)
        return {};
    const QString tree = QFile::decodeName(QByteArray::fromStdString(discovery->sysfsRoot().string()));
    return LinuxLogPorts(tree).usbDeviceOf(devicePath);
}
