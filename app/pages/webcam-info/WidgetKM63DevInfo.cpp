#include "pages/webcam-info/WidgetKM63DevInfo.h"

WidgetKM63DevInfo::WidgetKM63DevInfo(QWidget* parent, const QString& deviceId)
    : WebcamInfoPage(WebcamInfoPageRow::of(TORV_DEVICE_KM63), parent, deviceId)
{
}
