#include "pages/capture-info/WidgetVX62DevInfo.h"

WidgetVX62DevInfo::WidgetVX62DevInfo(QWidget* parent, const QString& deviceId)
    : CaptureInfoControlsPage(CaptureInfoPageRow::of(TORV_DEVICE_VX62), parent, deviceId)
{
}
