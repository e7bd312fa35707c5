/*
 * Forwards the TORV_DEVICE_VX62 row with the parent and device id to the controls base, and
 * registers the page.
 */
#include "pages/capture-info/WidgetVX62DevInfo.h"

#include "pages/PageRegistry.h"

WidgetVX62DevInfo::WidgetVX62DevInfo(QWidget* parent, const QString& deviceId)
    : CaptureInfoControlsPage(CaptureInfoPageRow::of(TORV_DEVICE_VX62), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetVX62DevInfo)
