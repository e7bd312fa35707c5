#include "shell/DeviceInfoPageRow.h"

#include "pages/common/DevicePage.h"
#include "services/TorvModelTable.h"
#include "shell/WidgetDeviceList.h"

namespace {

constexpr auto None = DeviceInfoPageRow::Arguments::None;
constexpr auto DeviceId = DeviceInfoPageRow::Arguments::DeviceId;
constexpr auto DeviceIdAndSecondOutput = DeviceInfoPageRow::Arguments::DeviceIdAndSecondOutput;
using Connection = DeviceInfoPageRow::Connection;

constexpr Connection kExitApp{&DevicePage::notifyExitApp, &WidgetDeviceList::onExitApp};
constexpr Connection kUsbSpeed{&DevicePage::notifyChangedUsbSpeed, &WidgetDeviceList::onChangedUsbSpeed};
constexpr Connection kMultiChannel{&DevicePage::notifyMultiChannelChanged, &WidgetDeviceList::onMultiChannelChanged};
constexpr Connection kHdcp{&DevicePage::notifyHdcpChanged, &WidgetDeviceList::onChangedUsbSpeed};
constexpr Connection kLinkMode{&DevicePage::notifyLinkModeChanged, &WidgetDeviceList::onMultiChannelChanged};

// Keyed by model: arguments, and the signals the page raises to the list. The VX48G2 and VX85
// pages never raise notifyChangedUsbSpeed (their USB transfer speed section stays hidden), nor
// the VX46G2 page notifyHdcpChanged (the list treats the reconnection after an HDCP change as
// a hot-plug). The microphone pages and the VX64 page are static pictures.
const QList<DeviceInfoPageRow> kRows = {
    {TORV_DEVICE_VX48, DeviceId, {}},
    {TORV_DEVICE_VX18, DeviceId, {}},
    {TORV_DEVICE_VX16DUO1, DeviceId, {}},
    {TORV_DEVICE_VX16DUO2, DeviceId, {}},
    {TORV_DEVICE_VX48G2, DeviceId, {kExitApp, kUsbSpeed, kMultiChannel}},
    {TORV_DEVICE_VX19, DeviceId, {}},
    {TORV_DEVICE_VX17, DeviceId, {}},
    {TORV_DEVICE_VX83, DeviceId, {}},
    {TORV_DEVICE_VX83V2, DeviceId, {}},
    // The VX85 page is wired as the VX48G2 page, less the multi-channel switch it lacks.
    {TORV_DEVICE_VX85, DeviceId, {kExitApp, kUsbSpeed}},
    {TORV_DEVICE_VX64PRO, DeviceId, {}},
    {TORV_DEVICE_VX64, None, {}},
    {TORV_DEVICE_VX29, DeviceId, {}},
    {TORV_DEVICE_VX48Pro, DeviceId, {kMultiChannel}},
    {TORV_DEVICE_VX62, DeviceId, {}},
    {TORV_DEVICE_VX62G2, DeviceId, {}},
    {TORV_DEVICE_VX46G2, DeviceId, {kHdcp}},
    {TORV_DEVICE_VX92, DeviceIdAndSecondOutput, {}},
    {TORV_DEVICE_NQ24, DeviceId, {}},
    {TORV_DEVICE_NQ24G2, DeviceId, {kLinkMode}},
    {TORV_DEVICE_KM87, DeviceId, {}},
    {TORV_DEVICE_KM89, DeviceId, {}},
    {TORV_DEVICE_KM65, DeviceId, {}},
    {TORV_DEVICE_KM63, DeviceId, {}},
    {TORV_DEVICE_KM60P, DeviceId, {}},
    {TORV_DEVICE_KM63R, DeviceId, {}},
    {TORV_DEVICE_KM63L, DeviceId, {}},
    {TORV_DEVICE_VX27, DeviceId, {}},
    {TORV_DEVICE_HZ40, None, {}},
    {TORV_DEVICE_HZ45, None, {}},
    {TORV_DEVICE_HZ40G2, None, {}},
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
