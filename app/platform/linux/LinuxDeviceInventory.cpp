/*
 * Lists the video4linux nodes below a sysfs root, reading each one's name and the ids of the
 * device behind it from small text attributes. Attributes that cannot be read come back empty, so
 * a node is still listed without them.
 */
#include "platform/linux/LinuxDeviceInventory.h"

#include <QDir>
#include <QFile>

namespace {

QString readAttribute(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Drops the newline that ends a sysfs attribute, which would otherwise break comparisons.
    return QString::fromUtf8(file.readAll()).trimmed();
}

QStringList hardwareIdsOf(const QString& deviceFolder)
{
    QStringList ids;
    const QString modalias = readAttribute(deviceFolder + QStringLiteral("/modalias"));
    if (!modalias.isEmpty())
        ids.append(modalias);
    const QStringList uevent = readAttribute(deviceFolder + QStringLiteral("/uevent")).split(u'\n');
    for (const QString& line : uevent) {
        // Skips the 8 characters of "PRODUCT=": the line "PRODUCT=1a2b/3c4d/100" adds
        // "1a2b/3c4d/100".
        if (line.startsWith(QLatin1StringView("PRODUCT=")))
            ids.append(line.mid(8));
    }
    return ids;
}

}  // namespace

LinuxDeviceInventory::LinuxDeviceInventory(QString sysfsRoot)
    : m_sysfsRoot(std::move(sysfsRoot))
{
}

std::optional<QList<InventoryDevice>> LinuxDeviceInventory::presentDevices() const
{
    const QDir classFolder(m_sysfsRoot + QStringLiteral("/class/video4linux"));
    // Without the class folder the result is nullopt; a folder with no nodes gives an empty list
    // instead, so callers can tell the two apart.
    if (!classFolder.exists())
        return std::nullopt;
    QList<InventoryDevice> devices;
    // Sorted as text, so video10 comes before video2.
    const QStringList nodes = classFolder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    for (const QString& node : nodes) {
        const QString nodeFolder = classFolder.filePath(node);
        devices.append({hardwareIdsOf(nodeFolder + QStringLiteral("/device")),
                        readAttribute(nodeFolder + QStringLiteral("/name")), QString()});
    }
    return devices;
}
