/*
 * Binds the common webcam page to the TORV_DEVICE_KM63L row and registers the class.
 */
#include "pages/webcam-info/WidgetKM63LDevInfo.h"

#include "pages/PageRegistry.h"

WidgetKM63LDevInfo::WidgetKM63LDevInfo(QWidget* parent, const QString& deviceId)
    : WebcamInfoPage(WebcamInfoPageRow::of(TORV_DEVICE_KM63L), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetKM63LDevInfo)
