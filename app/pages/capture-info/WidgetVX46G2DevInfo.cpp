/*
 * Sets up the fixed base with the TORV_DEVICE_VX46G2 row and the caller's device id, and registers
 * the page.
 */
#include "pages/capture-info/WidgetVX46G2DevInfo.h"

#include "pages/PageRegistry.h"

WidgetVX46G2DevInfo::WidgetVX46G2DevInfo(QWidget* parent, const QString& deviceId)
    : CaptureInfoFixedPage(CaptureInfoPageRow::of(TORV_DEVICE_VX46G2), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetVX46G2DevInfo)
