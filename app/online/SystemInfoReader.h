#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The facts of the PC that the system-information thread reports, read from Linux's own
// sources under a root folder ("/" on the machine; tests give a fixture tree).
class SystemInfoReader {
public:
    explicit SystemInfoReader(QString root = QStringLiteral("/"),
                              QString pciIds = QStringLiteral("/usr/share/misc/pci.ids"));

    // The reader of this machine, or the one a test put in its place.
    static SystemInfoReader machine();
    // Tests describe a fixture tree instead; std::nullopt returns to the machine's own.
    static void setMachineOverride(std::optional<SystemInfoReader> reader);

    // The "model name" of /proc/cpuinfo, once per physical package; empty when none is named.
    QStringList processorNames() const;
    // The display-class PCI functions behind /sys/class/drm/card<N>, named from the PCI id
    // database ("vendor device"), else "vvvv:dddd" in hex.
    QStringList graphicsNames() const;
    QString boardVendor() const;
    QString boardName() const;
    // MemTotal of /proc/meminfo; none when it cannot be read.
    std::optional<qint64> memoryBytes() const;
    // "Laptop" when a system supply says the machine runs on battery (mains offline or a
    // battery discharging), "Desktop" otherwise, empty when the supplies cannot be read.
    // Supplies of a device (a wireless mouse's battery, scope "Device") do not count.
    QString productPlatform() const;

private:
    QString path(const QString& relative) const;
    QString pciName(const QString& vendor, const QString& device) const;

    QString m_root;
    QString m_pciIds;
};
