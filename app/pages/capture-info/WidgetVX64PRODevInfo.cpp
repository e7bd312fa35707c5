/*
 * Picks the TORV_DEVICE_VX64PRO row, from which the fixed base is set up, and registers the page.
 */
#include "pages/capture-info/WidgetVX64PRODevInfo.h"

#include "pages/PageRegistry.h"

WidgetVX64PRODevInfo::WidgetVX64PRODevInfo(QWidget* parent, const QString& deviceId)
    : CaptureInfoFixedPage(CaptureInfoPageRow::of(TORV_DEVICE_VX64PRO), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetVX64PRODevInfo)
