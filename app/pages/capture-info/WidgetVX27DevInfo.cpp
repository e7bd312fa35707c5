#include "pages/capture-info/WidgetVX27DevInfo.h"

WidgetVX27DevInfo::WidgetVX27DevInfo(QWidget* parent, const QString& deviceId)
    : CaptureInfoControlsPage(CaptureInfoPageRow::of(TORV_DEVICE_VX27), parent, deviceId)
{
}
