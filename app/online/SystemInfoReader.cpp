/*
 * Collects facts about the PC from the text files Linux keeps under /proc and /sys, with pci.ids
 * to turn graphics ids into names. Paths below the root are built by path(), so a reader given
 * another root looks at a different tree, while the pci.ids file has a path of its own. Nothing is
 * cached: each call reads its files again. A file that can't be opened gives an empty or fallback
 * result and no error. machine() hands out the override while one is set, else a default reader.
 */
#include "online/SystemInfoReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTextStream>

namespace {

QString readTrimmed(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).trimmed();
}

// "key<tabs>: value" lines of /proc/cpuinfo and /proc/meminfo.
std::pair<QString, QString> field(const QString& line)
{
    // Only the first colon separates, so a value may hold colons itself. A line without one gives
    // an empty key, which matches none of the names looked for.
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return {};
    return {line.left(colon).trimmed(), line.mid(colon + 1).trimmed()};
}

QString hexId(const QString& sysfsValue)
{
    // Sysfs writes "0x10DE" or "0x10de", and pci.ids has bare lower-case digits, so both become
    // "10de".
    return sysfsValue.startsWith(QLatin1String("0x")) ? sysfsValue.mid(2).toLower() : sysfsValue.toLower();
}

std::optional<SystemInfoReader>& machineOverride()
{
    // Created on first use and kept until the program ends; access to it is not locked.
    static std::optional<SystemInfoReader> reader;
    return reader;
}

}  // namespace

SystemInfoReader SystemInfoReader::machine()
{
    return machineOverride().value_or(SystemInfoReader());
}

void SystemInfoReader::setMachineOverride(std::optional<SystemInfoReader> reader)
{
    machineOverride() = std::move(reader);
}

SystemInfoReader::SystemInfoReader(QString root, QString pciIds)
    : m_root(std::move(root))
    , m_pciIds(std::move(pciIds))
{
}

QString SystemInfoReader::path(const QString& relative) const
{
    // The relative path must not start with a slash: QDir returns an absolute path as it is, and
    // the root would be ignored.
    return QDir(m_root).filePath(relative);
}

QStringList SystemInfoReader::processorNames() const
{
    QFile file(path(QStringLiteral("proc/cpuinfo")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // One entry per logical processor; the package is its "physical id" (absent: one package).
    QMap<QString, QString> byPackage;
    QString name;
    QString package;
    const auto endEntry = [&] {
        // The first name of a package wins, so 16 logical processors on one package give one name,
        // and two packages of the same model give two.
        if (!name.isEmpty() && !byPackage.contains(package))
            byPackage.insert(package, name);
        name.clear();
        package.clear();
    };
    // /proc gives its files a size of 0: they are read line by line until none comes, never
    // up to an end that their size would tell.
    QTextStream stream(&file);
    for (QString line; stream.readLineInto(&line);) {
        if (line.trimmed().isEmpty()) {
            endEntry();
            continue;
        }
        const auto [key, value] = field(line);
        if (key == QLatin1String("model name"))
            name = value;
        else if (key == QLatin1String("physical id"))
            package = value;
    }
    // The last entry may end with the file and no blank line, and would otherwise be lost. After a
    // blank line the name is empty and the call adds nothing.
    endEntry();
    return byPackage.values();
}

QStringList SystemInfoReader::graphicsNames() const
{
    const QDir drm(path(QStringLiteral("sys/class/drm")));
    QStringList names;
    QStringList seen;
    // card0, card1...; the connectors (card0-HDMI-A-1) belong to their card.
    for (const QString& card : drm.entryList({QStringLiteral("card*")}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        // The pattern "card*" matches connectors as well, and the hyphen tells them apart.
        if (card.contains(QLatin1Char('-')))
            continue;
        const QString device = drm.filePath(card + QStringLiteral("/device"));
        // The device entry is a link; its resolved path identifies the hardware, so two cards on
        // the same function are listed once.
        const QString function = QDir(device).canonicalPath();
        // PCI class codes that begin with 0x03 are display controllers; a card with another class,
        // or with no readable one, is passed over.
        if (!readTrimmed(device + QStringLiteral("/class")).startsWith(QLatin1String("0x03")) || seen.contains(function))
            continue;
        seen << function;
        names << pciName(hexId(readTrimmed(device + QStringLiteral("/vendor"))),
                         hexId(readTrimmed(device + QStringLiteral("/device"))));
    }
    return names;
}

// pci.ids: a vendor line "vvvv  Name", then its devices "\tdddd  Name".
QString SystemInfoReader::pciName(const QString& vendor, const QString& device) const
{
    const QString fallback = vendor + QLatin1Char(':') + device;
    QFile file(m_pciIds);
    if (!file.open(QIODevice::ReadOnly))
        return fallback;
    QTextStream stream(&file);
    QString vendorName;
    for (QString line; stream.readLineInto(&line);) {
        if (line.startsWith(QLatin1Char('#')) || line.isEmpty())
            continue;
        if (!line.startsWith(QLatin1Char('\t'))) {
            // A second vendor line after the match means that all its devices have been seen.
            if (!vendorName.isEmpty())
                break;  // past the vendor's devices
            // The name starts at 6, after four digits and two blanks; for a device line the
            // leading tab makes it 7.
            if (line.startsWith(vendor + QLatin1String("  ")))
                vendorName = line.mid(6);
            continue;
        }
        // Subsystem lines start with two tabs, so they can't match one tab followed by the device
        // id.
        if (!vendorName.isEmpty() && line.startsWith(QLatin1Char('\t') + device + QLatin1String("  ")))
            return vendorName + QLatin1Char(' ') + line.mid(7);
    }
    // A known vendor with an unlisted device still gives its name followed by the raw id; an
    // unknown vendor gives "vvvv:dddd".
    return vendorName.isEmpty() ? fallback : vendorName + QLatin1Char(' ') + device;
}

QString SystemInfoReader::boardVendor() const
{
    return readTrimmed(path(QStringLiteral("sys/class/dmi/id/board_vendor")));
}

QString SystemInfoReader::boardName() const
{
    return readTrimmed(path(QStringLiteral("sys/class/dmi/id/board_name")));
}

std::optional<qint64> SystemInfoReader::memoryBytes() const
{
    QFile file(path(QStringLiteral("proc/meminfo")));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QTextStream stream(&file);
    for (QString line; stream.readLineInto(&line);) {
        const auto [key, value] = field(line);
        if (key != QLatin1String("MemTotal"))
            continue;
        bool valid = false;
        // The value "16384 kB" is cut at the blank, and 16384 * 1024 gives 16777216 bytes.
        const qint64 kib = value.section(QLatin1Char(' '), 0, 0).toLongLong(&valid);
        if (valid)
            return kib * 1024;
    }
    return std::nullopt;
}

QString SystemInfoReader::productPlatform() const
{
    const QFileInfo folder(path(QStringLiteral("sys/class/power_supply")));
    // No readable folder gives an empty text, meaning unknown, and not "Desktop".
    if (!folder.isDir() || !folder.isReadable())
        return {};
    const QDir supplies(folder.filePath());
    for (const QString& supply : supplies.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const auto value = [&](const char* name) { return readTrimmed(supplies.filePath(supply + QLatin1Char('/') + QLatin1String(name))); };
        const QString scope = value("scope");
        // Supplies with a scope other than "System" say nothing about the PC itself; a supply
        // without a scope file is taken as the PC's own.
        if (!scope.isEmpty() && scope != QLatin1String("System"))
            continue;
        const QString type = value("type");
        if (type == QLatin1String("Mains") && value("online") == QLatin1String("0"))
            return QStringLiteral("Laptop");
        if (type == QLatin1String("Battery") && value("status") == QLatin1String("Discharging"))
            return QStringLiteral("Laptop");
    }
    return QStringLiteral("Desktop");
}
