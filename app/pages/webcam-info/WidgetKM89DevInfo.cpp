/*
 * Binds the common webcam page to the TORV_DEVICE_KM89 row and registers the class.
 */
#include "pages/webcam-info/WidgetKM89DevInfo.h"

#include "pages/PageRegistry.h"

WidgetKM89DevInfo::WidgetKM89DevInfo(QWidget* parent, const QString& deviceId)
    : WebcamInfoPage(WebcamInfoPageRow::of(TORV_DEVICE_KM89), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetKM89DevInfo)
