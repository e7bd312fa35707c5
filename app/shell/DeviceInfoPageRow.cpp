#include "shell/DeviceInfoPageRow.h"

#include "services/TorvModelTable.h"

namespace {

constexpr auto None = DeviceInfoPageRow::Arguments::None;
constexpr auto DeviceId = DeviceInfoPageRow::Arguments::DeviceId;
constexpr auto DeviceIdAndSecondOutput = DeviceInfoPageRow::Arguments::DeviceIdAndSecondOutput;
constexpr bool Yes = true;
constexpr bool No = false;

// Keyed by model: arguments, connections from the page to the list, and
// whether the list calls stopStateTimer, onCdcState and retranslate on the page. The
// microphone pages and the VX64 page are static pictures: nothing is called on them.
const QList<DeviceInfoPageRow> kRows = {
    {TORV_DEVICE_VX48, DeviceId, {}, Yes, No, Yes},
    {TORV_DEVICE_VX18, DeviceId, {}, Yes, Yes, Yes},
    {TORV_DEVICE_VX16DUO1, DeviceId, {}, Yes, Yes, Yes},
    {TORV_DEVICE_VX16DUO2, DeviceId, {}, Yes, Yes, Yes},
    {TORV_DEVICE_VX48G2, DeviceId, {{"notifyExitApp()", "onExitApp()"}, {"notifyChangedUsbSpeed()", "onChangedUsbSpeed()"}, {"notifyMultiChannelChanged()", "onMultiChannelChanged()"}}, Yes, Yes, Yes},
    {TORV_DEVICE_VX19, DeviceId, {}, Yes, Yes, Yes},
    {TORV_DEVICE_VX17, DeviceId, {}, Yes, Yes, Yes},
    {TORV_DEVICE_VX83, DeviceId, {}, Yes, Yes, Yes},
    {TORV_DEVICE_VX83V2, DeviceId, {}, Yes, Yes, Yes},
    // The VX85 page is wired as the VX48G2 page, less the multi-channel switch it lacks.
    {TORV_DEVICE_VX85, DeviceId, {{"notifyExitApp()", "onExitApp()"}, {"notifyChangedUsbSpeed()", "onChangedUsbSpeed()"}}, Yes, Yes, Yes},
    {TORV_DEVICE_VX64PRO, DeviceId, {}, No, No, Yes},
    {TORV_DEVICE_VX64, None, {}, No, No, No},
    {TORV_DEVICE_VX29, DeviceId, {}, Yes, Yes, Yes},
    {TORV_DEVICE_VX48Pro, DeviceId, {{"notifyMultiChannelChanged()", "onMultiChannelChanged()"}}, Yes, Yes, Yes},
    {TORV_DEVICE_VX62, DeviceId, {}, Yes, No, Yes},
    {TORV_DEVICE_VX62G2, DeviceId, {}, Yes, Yes, Yes},
    {TORV_DEVICE_VX46G2, DeviceId, {{"notifyHdcpChanged()", "onChangedUsbSpeed()"}}, Yes, No, Yes},
    {TORV_DEVICE_VX92, DeviceIdAndSecondOutput, {}, No, No, Yes},
    {TORV_DEVICE_NQ24, DeviceId, {}, Yes, No, Yes},
    {TORV_DEVICE_NQ24G2, DeviceId, {{"notifyLinkModeChanged()", "onMultiChannelChanged()"}}, Yes, Yes, Yes},
    {TORV_DEVICE_KM87, DeviceId, {}, No, No, Yes},
    {TORV_DEVICE_KM89, DeviceId, {}, No, No, Yes},
    {TORV_DEVICE_KM65, DeviceId, {}, No, No, Yes},
    {TORV_DEVICE_KM63, DeviceId, {}, No, No, Yes},
    {TORV_DEVICE_KM60P, DeviceId, {}, No, No, Yes},
    {TORV_DEVICE_KM63R, DeviceId, {}, No, No, Yes},
    {TORV_DEVICE_KM63L, DeviceId, {}, No, No, Yes},
    {TORV_DEVICE_VX27, DeviceId, {}, Yes, No, Yes},
    {TORV_DEVICE_HZ40, None, {}, No, No, No},
    {TORV_DEVICE_HZ45, None, {}, No, No, No},
    {TORV_DEVICE_HZ40G2, None, {}, No, No, No},
};

} // namespace

QString DeviceInfoPageRow::pageClass() const
{
    return QStringLiteral("Widget%1DevInfo").arg(findTorvModel(type)->key);
}

const QList<DeviceInfoPageRow>& deviceInfoPageRows()
{
    return kRows;
}

const DeviceInfoPageRow* findDeviceInfoPageRow(int type)
{
    return findModelRow(kRows, type);
}
