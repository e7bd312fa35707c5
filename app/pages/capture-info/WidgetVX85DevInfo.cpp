/*
 * Creates a CaptureInfoPage from the TORV_DEVICE_VX85 row and registers it as a page.
 */
#include "pages/capture-info/WidgetVX85DevInfo.h"

#include "pages/PageRegistry.h"

WidgetVX85DevInfo::WidgetVX85DevInfo(QWidget* parent, const QString& deviceId)
    : CaptureInfoPage(CaptureInfoPageRow::of(TORV_DEVICE_VX85), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetVX85DevInfo)
