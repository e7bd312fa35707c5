#include "shell/DeviceInfoPageRow.h"

#include "pages/common/DevicePage.h"
#include "services/TorvModelTable.h"
#include "shell/PageFactory.h"
#include "shell/WidgetDeviceList.h"

namespace {

using Connection = DeviceInfoPageRow::Connection;

// The list's slot for each signal a model's page raises (the model row names them).
Connection connectionOf(TorvInfoPageSignal pageSignal)
{
    switch (pageSignal) {
    case TorvInfoPageSignal::ExitApp:
        return {&DevicePage::notifyExitApp, &WidgetDeviceList::onExitApp};
    case TorvInfoPageSignal::UsbSpeed:
        return {&DevicePage::notifyChangedUsbSpeed, &WidgetDeviceList::onChangedUsbSpeed};
    case TorvInfoPageSignal::MultiChannel:
        return {&DevicePage::notifyMultiChannelChanged, &WidgetDeviceList::onMultiChannelChanged};
    case TorvInfoPageSignal::Hdcp:
        return {&DevicePage::notifyHdcpChanged, &WidgetDeviceList::onChangedUsbSpeed};
    case TorvInfoPageSignal::LinkMode:
        break;
    }
    return {&DevicePage::notifyLinkModeChanged, &WidgetDeviceList::onMultiChannelChanged};
}

DeviceInfoPageRow rowOf(const TorvModel& model)
{
    DeviceInfoPageRow row{model.type, PageFactory::argumentsOf(QString::fromLatin1(model.deviceInfoPageClass())), {}};
    for (const TorvInfoPageSignal pageSignal : model.infoPageSignals)
        row.connections << connectionOf(pageSignal);
    return row;
}

// Read from the model table once the members have registered, which they do before main.
const QList<DeviceInfoPageRow>& rows()
{
    static const QList<DeviceInfoPageRow> all = rowsOfEveryModel(rowOf);
    return all;
}

} // namespace

QString DeviceInfoPageRow::pageClass() const
{
    // No class for a value without its model row (findTorvModel warns of it): the factory builds nothing.
    return QString::fromLatin1(fromTorvModel(type, &TorvModel::deviceInfoPageClass));
}

const QList<DeviceInfoPageRow>& deviceInfoPageRows()
{
    return rows();
}

const DeviceInfoPageRow* findDeviceInfoPageRow(int type)
{
    return findModelRow(rows(), type);
}
