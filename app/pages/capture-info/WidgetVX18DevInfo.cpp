#include "pages/capture-info/WidgetVX18DevInfo.h"

WidgetVX18DevInfo::WidgetVX18DevInfo(QWidget* parent, const QString& deviceId)
    : CaptureInfoFixedPage(CaptureInfoPageRow::of(TORV_DEVICE_VX18), parent, deviceId)
{
}
