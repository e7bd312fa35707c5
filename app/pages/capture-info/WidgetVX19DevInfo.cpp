/*
 * Passes the TORV_DEVICE_VX19 row to CaptureInfoPage, which gets no other model-specific input
 * here, and registers the page.
 */
#include "pages/capture-info/WidgetVX19DevInfo.h"

#include "pages/PageRegistry.h"

WidgetVX19DevInfo::WidgetVX19DevInfo(QWidget* parent, const QString& deviceId)
    : CaptureInfoPage(CaptureInfoPageRow::of(TORV_DEVICE_VX19), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetVX19DevInfo)
