#include "pages/webcam-info/WidgetKM89DevInfo.h"

WidgetKM89DevInfo::WidgetKM89DevInfo(QWidget* parent, const QString& deviceId)
    : WebcamInfoPage(WebcamInfoPageRow::of(TORV_DEVICE_KM89), parent, deviceId)
{
}
