/*
 * Selects the TORV_DEVICE_VX27 row for the controls base, adding no behaviour of its own, and
 * registers the page.
 */
#include "pages/capture-info/WidgetVX27DevInfo.h"

#include "pages/PageRegistry.h"

WidgetVX27DevInfo::WidgetVX27DevInfo(QWidget* parent, const QString& deviceId)
    : CaptureInfoControlsPage(CaptureInfoPageRow::of(TORV_DEVICE_VX27), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetVX27DevInfo)
