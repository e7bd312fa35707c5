/*
 * Finds a device's own log port by comparing what the port tells with what the device id and the
 * device's USB node tell. The constructor gathers the device's side once, ownerOf judges a single
 * port, and find weighs the judgements over the whole list, falling back on elimination when a
 * port tells nothing.
 */
#include "pages/settings/recording/OwnLogPort.h"

#include "services/SdkDeviceLists.h"
#include "services/UtilityToolSdkManager.h"

#include <algorithm>

namespace {

// The fields of a device id: vendor id, product id and the instance discovery chose for the
// device.
QList<QByteArray> fieldsOf(const QString& deviceId)
{
    // Empty fields are dropped before counting, so "a--b-c" yields a, b, c and index 2 is "c".
    const QList<QByteArray> fields = QByteArray::fromBase64(deviceId.toLatin1()).split('-');
    QList<QByteArray> filled;
    for (const QByteArray& field : fields) {
        if (!field.isEmpty())
            filled.append(field);
    }
    return filled;
}

QByteArray fieldOf(const QString& deviceId, qsizetype index)
{
    const QList<QByteArray> fields = fieldsOf(deviceId);
    return fields.size() > index ? fields[index] : QByteArray();
}

// A USB serial as discovery turns it into an instance: lower case, "-", "#", "\" and
// characters outside printable ASCII as "_".
QString instanceTextOf(const QString& serial)
{
    QString instance = serial.toLower();
    for (QChar& character : instance) {
        const char16_t code = character.unicode();
        // "-" separates the fields of an id, so one inside a serial would split it: "AB-12 X"
        // becomes "ab_12_x".
        if (code == '-' || code == '#' || code == '\\' || code <= ' ' || code > '~')
            character = QLatin1Char('_');
    }
    return instance;
}

QString pathOf(const QString& deviceId)
{
    for (const DeviceRecord& source : SdkDeviceLists::videoSources()) {
        if (source.id == deviceId)
            return source.path;
    }
    return {};
}

}  // namespace

OwnLogPort::OwnLogPort(const QString& deviceId)
    : m_deviceId(deviceId)
    , m_instance(QString::fromLatin1(fieldOf(deviceId, 2)))
    , m_productId(fieldOf(deviceId, 1))
{
    const QString path = pathOf(deviceId);
    if (!path.isEmpty())
        m_usbDevice = LogPorts::current().usbDeviceOf(path);
}

std::optional<qsizetype> OwnLogPort::find(const QList<LogPortInfo>& listed, quint16 productId) const
{
    std::optional<qsizetype> only;
    int candidates = 0;
    for (qsizetype index = 0; index < listed.size(); ++index) {
        const LogPortInfo& port = listed[index];
        if (!port.hasProductId || port.productId != productId)
            continue;
        const Owner owner = ownerOf(port);
        if (owner == Owner::This)
            return index;
        // A port of another device counts too, so one foreign and one unknown port make 2
        // candidates and nothing is chosen.
        ++candidates;
        if (owner == Owner::Unknown)
            only = index;
    }
    if (candidates == 1 && only && isOnlyDeviceOfItsModel())
        return only;
    return std::nullopt;
}

OwnLogPort::Owner OwnLogPort::ownerOf(const LogPortInfo& port) const
{
    // A serial decides alone: when it differs, or the device has no instance text, the USB devices
    // are not compared.
    if (!port.serialNumber.isEmpty())
        return !m_instance.isEmpty() && instanceTextOf(port.serialNumber) == m_instance ? Owner::This : Owner::Other;
    if (port.usbDevice.isEmpty() || m_usbDevice.isEmpty())
        return Owner::Unknown;
    return port.usbDevice == m_usbDevice ? Owner::This : Owner::Other;
}

bool OwnLogPort::isOnlyDeviceOfItsModel() const
{
    if (m_productId.isEmpty())
        return false;
    const QList<QString> listed = UtilityToolSdkManager::instance()->getDeviceMap().keys();
    const auto sameModel = [this](const QString& id) { return fieldOf(id, 1) == m_productId; };
    // The one device counted must also be this one; if it has left the map, another of its model
    // could be the match.
    return std::count_if(listed.cbegin(), listed.cend(), sameModel) == 1 && listed.contains(m_deviceId);
}
