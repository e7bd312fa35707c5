/*
 * Builds the page from the TORV_DEVICE_VX18 row on the fixed base and registers it.
 */
#include "pages/capture-info/WidgetVX18DevInfo.h"

#include "pages/PageRegistry.h"

WidgetVX18DevInfo::WidgetVX18DevInfo(QWidget* parent, const QString& deviceId)
    : CaptureInfoFixedPage(CaptureInfoPageRow::of(TORV_DEVICE_VX18), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetVX18DevInfo)
