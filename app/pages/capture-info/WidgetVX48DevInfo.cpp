/*
 * Ties the TORV_DEVICE_VX48 row to the fixed base and registers the resulting page.
 */
#include "pages/capture-info/WidgetVX48DevInfo.h"

#include "pages/PageRegistry.h"

WidgetVX48DevInfo::WidgetVX48DevInfo(QWidget* parent, const QString& deviceId)
    : CaptureInfoFixedPage(CaptureInfoPageRow::of(TORV_DEVICE_VX48), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetVX48DevInfo)
