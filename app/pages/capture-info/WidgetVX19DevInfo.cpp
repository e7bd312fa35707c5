#include "pages/capture-info/WidgetVX19DevInfo.h"

WidgetVX19DevInfo::WidgetVX19DevInfo(QWidget* parent, const QString& deviceId)
    : CaptureInfoPage(CaptureInfoPageRow::of(TORV_DEVICE_VX19), parent, deviceId)
{
}
