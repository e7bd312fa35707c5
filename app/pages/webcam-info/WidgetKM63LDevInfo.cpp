#include "pages/webcam-info/WidgetKM63LDevInfo.h"

WidgetKM63LDevInfo::WidgetKM63LDevInfo(QWidget* parent, const QString& deviceId)
    : WebcamInfoPage(WebcamInfoPageRow::of(TORV_DEVICE_KM63L), parent, deviceId)
{
}
