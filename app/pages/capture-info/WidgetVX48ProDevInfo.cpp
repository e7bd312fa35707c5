/*
 * Configures CaptureInfoPage through the TORV_DEVICE_VX48Pro row alone, with an empty constructor
 * body, and registers the page.
 */
#include "pages/capture-info/WidgetVX48ProDevInfo.h"

#include "pages/PageRegistry.h"

WidgetVX48ProDevInfo::WidgetVX48ProDevInfo(QWidget* parent, const QString& deviceId)
    : CaptureInfoPage(CaptureInfoPageRow::of(TORV_DEVICE_VX48Pro), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetVX48ProDevInfo)
