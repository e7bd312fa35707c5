/*
 * Binds the common webcam page to the TORV_DEVICE_KM63 row and registers the class.
 */
#include "pages/webcam-info/WidgetKM63DevInfo.h"

#include "pages/PageRegistry.h"

WidgetKM63DevInfo::WidgetKM63DevInfo(QWidget* parent, const QString& deviceId)
    : WebcamInfoPage(WebcamInfoPageRow::of(TORV_DEVICE_KM63), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetKM63DevInfo)
