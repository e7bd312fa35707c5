#include "platform/linux/LinuxLogPorts.h"

#include "shared/DevicePath.h"

#include <QFile>
#include <QSerialPortInfo>

namespace {

QString textOf(const std::filesystem::path& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

}  // namespace

LinuxLogPorts::LinuxLogPorts(const QString& sysfsRoot)
    : m_sysfs(QFile::encodeName(sysfsRoot).toStdString())
{
}

QList<LogPortInfo> LinuxLogPorts::availablePorts() const
{
    QList<LogPortInfo> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        ports.append({info.portName(), info.systemLocation(), info.serialNumber(), info.hasProductIdentifier(),
                      info.productIdentifier(), usbDeviceOfPort(info.portName())});
    return ports;
}

QString LinuxLogPorts::usbDeviceOf(const QString& devicePath) const
{
    const KYTSDK::Platform::DevicePath paths(m_sysfs);
    const auto folder = paths.busDeviceFolderOf(devicePath.toStdString());
    return folder ? textOf(*folder) : QString();
}

// A USB serial port's device is an interface of its USB device, the first folder above it that
// names a vendor id.
QString LinuxLogPorts::usbDeviceOfPort(const QString& portName) const
{
    const std::string link = "class/tty/" + QFile::encodeName(portName).toStdString() + "/device";
    const auto device = m_sysfs.resolveLink(m_sysfs.folder(link));
    const auto root = m_sysfs.resolveLink(m_sysfs.root());
    if (!device || !root || device->native().rfind(root->native() + '/', 0) != 0)
        return {};
    // Within the tree only: a fixture's folders above it are no devices.
    for (std::filesystem::path folder = *device; folder != *root && folder.has_relative_path();
         folder = folder.parent_path()) {
        if (m_sysfs.readHex(folder, "idVendor"))
            return textOf(folder);
    }
    return {};
}
