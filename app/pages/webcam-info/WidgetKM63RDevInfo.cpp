/*
 * Binds the common webcam page to the TORV_DEVICE_KM63R row and registers the class.
 */
#include "pages/webcam-info/WidgetKM63RDevInfo.h"

#include "pages/PageRegistry.h"

WidgetKM63RDevInfo::WidgetKM63RDevInfo(QWidget* parent, const QString& deviceId)
    : WebcamInfoPage(WebcamInfoPageRow::of(TORV_DEVICE_KM63R), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetKM63RDevInfo)
