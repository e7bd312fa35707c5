/*
 * Supplies the TORV_DEVICE_VX83V2 row to CaptureInfoPage, leaves the rest to that base, and
 * registers the page.
 */
#include "pages/capture-info/WidgetVX83V2DevInfo.h"

#include "pages/PageRegistry.h"

WidgetVX83V2DevInfo::WidgetVX83V2DevInfo(QWidget* parent, const QString& deviceId)
    : CaptureInfoPage(CaptureInfoPageRow::of(TORV_DEVICE_VX83V2), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetVX83V2DevInfo)
