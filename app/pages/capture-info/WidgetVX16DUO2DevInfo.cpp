#include "pages/capture-info/WidgetVX16DUO2DevInfo.h"

WidgetVX16DUO2DevInfo::WidgetVX16DUO2DevInfo(QWidget* parent, const QString& deviceId)
    : CaptureInfoFixedPage(CaptureInfoPageRow::of(TORV_DEVICE_VX16DUO2), parent, deviceId)
{
}
