/*
 * Binds the common webcam page to the TORV_DEVICE_KM87 row and registers the class.
 */
#include "pages/webcam-info/WidgetKM87DevInfo.h"

#include "pages/PageRegistry.h"

WidgetKM87DevInfo::WidgetKM87DevInfo(QWidget* parent, const QString& deviceId)
    : WebcamInfoPage(WebcamInfoPageRow::of(TORV_DEVICE_KM87), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetKM87DevInfo)
