/*
 * Hands the TORV_DEVICE_VX29 row and the device id to the controls base, then registers the page.
 */
#include "pages/capture-info/WidgetVX29DevInfo.h"

#include "pages/PageRegistry.h"

WidgetVX29DevInfo::WidgetVX29DevInfo(QWidget* parent, const QString& deviceId)
    : CaptureInfoControlsPage(CaptureInfoPageRow::of(TORV_DEVICE_VX29), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetVX29DevInfo)
