#pragma once

#include <QString>

// The USB tree report that goes with a feedback: one <device> element per USB device in sysfs
// (bus path, ids, names, speed and USB version), written atomically as XML.
namespace UsbTreeReport {

// False when the file could not be written. sysfsRoot: the folder holding bus/usb/devices.
bool write(const QString& filePath, const QString& sysfsRoot = QStringLiteral("/sys"));

}  // namespace UsbTreeReport
