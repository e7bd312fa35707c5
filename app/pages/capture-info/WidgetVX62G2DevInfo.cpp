/*
 * Looks up the TORV_DEVICE_VX62G2 row for the fixed base, adds nothing to it, and registers the
 * page.
 */
#include "pages/capture-info/WidgetVX62G2DevInfo.h"

#include "pages/PageRegistry.h"

WidgetVX62G2DevInfo::WidgetVX62G2DevInfo(QWidget* parent, const QString& deviceId)
    : CaptureInfoFixedPage(CaptureInfoPageRow::of(TORV_DEVICE_VX62G2), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetVX62G2DevInfo)
