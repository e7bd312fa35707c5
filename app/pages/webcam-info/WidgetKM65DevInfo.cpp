/*
 * Binds the common webcam page to the TORV_DEVICE_KM65 row and registers the class.
 */
#include "pages/webcam-info/WidgetKM65DevInfo.h"

#include "pages/PageRegistry.h"

WidgetKM65DevInfo::WidgetKM65DevInfo(QWidget* parent, const QString& deviceId)
    : WebcamInfoPage(WebcamInfoPageRow::of(TORV_DEVICE_KM65), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetKM65DevInfo)
