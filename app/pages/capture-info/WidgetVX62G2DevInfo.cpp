#include "pages/capture-info/WidgetVX62G2DevInfo.h"

WidgetVX62G2DevInfo::WidgetVX62G2DevInfo(QWidget* parent, const QString& deviceId)
    : CaptureInfoFixedPage(CaptureInfoPageRow::of(TORV_DEVICE_VX62G2), parent, deviceId)
{
}
