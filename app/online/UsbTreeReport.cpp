/*
 * Walks the sysfs device folder in name order, reads a fixed set of attribute files for each
 * device, builds the XML in memory and hands the finished bytes to one save.
 */
#include "online/UsbTreeReport.h"

#include "services/AtomicFileWrite.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamWriter>

namespace UsbTreeReport {

namespace {

// A file that cannot be opened gives an empty string, so the report keeps the element and leaves
// it empty. Trimming drops the newline that ends a sysfs value.
QString attribute(const QDir& device, const char* name)
{
    QFile file(device.filePath(QLatin1String(name)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).trimmed();
}

}  // namespace

bool write(const QString& filePath, const QString& sysfsRoot)
{
    QByteArray report;
    QXmlStreamWriter xml(&report);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("usbTree"));
    // A folder that is missing lists no entries: the report is then a usbTree element without
    // devices, and its save can still succeed.
    const QDir devices(QDir(sysfsRoot).filePath(QStringLiteral("bus/usb/devices")));
    // Interfaces ("1-1:1.0") belong to their device.
    for (const QString& entry : devices.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name)) {
        if (entry.contains(QLatin1Char(':')))
            continue;
        const QDir device(devices.filePath(entry));
        xml.writeStartElement(QStringLiteral("device"));
        xml.writeAttribute(QStringLiteral("path"), entry);
        for (const char* name : {"idVendor", "idProduct", "manufacturer", "product", "speed", "version"})
            xml.writeTextElement(QLatin1String(name), attribute(device, name));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    // A new report is the user's alone, as everything the program makes in the user's folders.
    return !xml.hasError()
        && AtomicFileWrite::save(filePath, report, QFileDevice::ReadOwner | QFileDevice::WriteOwner).isEmpty();
}

}  // namespace UsbTreeReport
