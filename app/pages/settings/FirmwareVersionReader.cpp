/*
 * Turns a row's version label kind into two texts: the version the page keeps and the text it
 * shows. Driver and AP versions come through the controller, USB releases through the device
 * manager by device id, without a controller. The two texts differ only where the label adds
 * further versions in brackets. Nothing is cached, so each call reads from the device again.
 */
#include "pages/settings/FirmwareVersionReader.h"

#include "kytsdk/KytDeviceManager.h"
#include "kytsdk/KytString.h"
#include "kytsdk/KytUSBDeviceInfo.h"

namespace {

using Controller = PageDevice::Controller;
using Label = SettingsPageRow::VersionLabel;
using KYTSDK::KytResult;
using KYTSDK::KytString;

// One helper serves all the version getters through a member pointer. The KytResult is dropped, so
// an empty text is the caller's only sign of failure.
QString readVersion(Controller* controller, KytResult (Controller::*read)(KytString&))
{
    if (!controller)
        return {};
    KytString version;
    (controller->*read)(version);
    return QString::fromUtf8(version.getString());
}

// The release number of the USB device behind the device id's video or audio source.
QString readUsbRelease(const QString& deviceId, KYTSDK::Device::KytDeviceType source)
{
    KYTSDK::Device::KytUSBDeviceInfo info;
    // The temporary byte array lives until the call ends, so the pointer must not be kept beyond
    // it.
    KYTSDK::Device::Manager::KytDeviceManager::getUSBDeviceInfo(deviceId.toUtf8().constData(), source, info);
    return QString::fromUtf8(info.version.getString());
}

QString withoutBlanks(QString text)
{
    return text.remove(QLatin1Char(' '));
}

// The label of the versions read after the AP version, in their order of reading.
QString apLabel(Label label, Controller* device, const QString& ap)
{
    switch (label) {
    case Label::ApMainSubWithThird:
    case Label::ApMainSubThird: {
        // Locals fix the order of reading; as arguments of one call the reads could run in any
        // order.
        const QString main = readVersion(device, &Controller::getMainVersion);
        const QString sub = readVersion(device, &Controller::getSubVersion);
        const QString third = readVersion(device, &Controller::getThirdVersion);
        // The two labels differ only for an empty third version: with AP 1.2, main 3 and sub 4,
        // one shows "1.2 (3 / 4)" and the other "1.2 (3 / 4 / )".
        const bool withThird = label == Label::ApMainSubThird || !third.isEmpty();
        return withThird ? QStringLiteral("%1 (%2 / %3 / %4)").arg(ap, main, sub, third)
                         : QStringLiteral("%1 (%2 / %3)").arg(ap, main, sub);
    }
    case Label::ApMainSub: {
        const QString main = readVersion(device, &Controller::getMainVersion);
        return QStringLiteral("%1 (%2 / %3)").arg(ap, main, readVersion(device, &Controller::getSubVersion));
    }
    case Label::ApMain:
        return QStringLiteral("%1 (%2)").arg(ap, readVersion(device, &Controller::getMainVersion));
    case Label::ApMainThirdTwice: {
        const QString main = readVersion(device, &Controller::getMainVersion);
        QString third = readVersion(device, &Controller::getThirdVersion);
        // An empty first answer gets exactly one more try; a second empty one is shown as it is.
        if (third.isEmpty())
            third = readVersion(device, &Controller::getThirdVersion);
        return QStringLiteral("%1 (%2 / %3)").arg(ap, main, third);
    }
    case Label::ApSub:
        return QStringLiteral("%1 (%2)").arg(ap, readVersion(device, &Controller::getSubVersion));
    default:
        return ap;
    }
}

} // namespace

FirmwareVersionReader::Reading FirmwareVersionReader::read(const SettingsPageRow& row, Controller* controller,
                                                           const QString& deviceId)
{
    switch (row.versionLabel) {
    case Label::DriverAp: {
        const QString driver = readVersion(controller, &Controller::getDriverVersion);
        // Only the driver version is kept; the AP version appears in the label alone.
        return {driver, QStringLiteral("%1 (%2)").arg(driver, readVersion(controller, &Controller::getAPVersion))};
    }
    case Label::Driver: {
        const QString driver = readVersion(controller, &Controller::getDriverVersion);
        return {driver, driver};
    }
    case Label::UsbVideoRelease:
    case Label::UsbAudioRelease: {
        const auto source = row.versionLabel == Label::UsbAudioRelease ? KYTSDK::Device::KYT_DEVICE_TYPE_AUDIO_SOURCE
                                                                        : KYTSDK::Device::KYT_DEVICE_TYPE_VIDEO_SOURCE;
        // The row's conversion is applied before the text is kept, so the kept and the shown
        // version stay the same.
        const QString release = row.shownVersion(readUsbRelease(deviceId, source));
        return {release, release};
    }
    case Label::ApWithoutBlanks: {
        // The blanks go from the kept version too: "1.0 .2" is both kept and shown as "1.0.2".
        const QString ap = withoutBlanks(readVersion(controller, &Controller::getAPVersion));
        return {ap, ap};
    }
    default: {
        const QString ap = readVersion(controller, &Controller::getAPVersion);
        return {ap, apLabel(row.versionLabel, controller, ap)};
    }
    }
}
