/*
 * Binds the common webcam page to the TORV_DEVICE_KM60P row and registers the class.
 */
#include "pages/webcam-info/WidgetKM60PDevInfo.h"

#include "pages/PageRegistry.h"

WidgetKM60PDevInfo::WidgetKM60PDevInfo(QWidget* parent, const QString& deviceId)
    : WebcamInfoPage(WebcamInfoPageRow::of(TORV_DEVICE_KM60P), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetKM60PDevInfo)
