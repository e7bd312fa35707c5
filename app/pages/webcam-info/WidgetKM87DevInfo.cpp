#include "pages/webcam-info/WidgetKM87DevInfo.h"

WidgetKM87DevInfo::WidgetKM87DevInfo(QWidget* parent, const QString& deviceId)
    : WebcamInfoPage(WebcamInfoPageRow::of(TORV_DEVICE_KM87), parent, deviceId)
{
}
