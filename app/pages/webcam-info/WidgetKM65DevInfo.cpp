#include "pages/webcam-info/WidgetKM65DevInfo.h"

WidgetKM65DevInfo::WidgetKM65DevInfo(QWidget* parent, const QString& deviceId)
    : WebcamInfoPage(WebcamInfoPageRow::of(TORV_DEVICE_KM65), parent, deviceId)
{
}
