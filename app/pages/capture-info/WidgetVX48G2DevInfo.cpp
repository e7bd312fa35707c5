/*
 * Gives CaptureInfoPage the TORV_DEVICE_VX48G2 row, the page's only model-specific input here, and
 * registers the page.
 */
#include "pages/capture-info/WidgetVX48G2DevInfo.h"

#include "pages/PageRegistry.h"

WidgetVX48G2DevInfo::WidgetVX48G2DevInfo(QWidget* parent, const QString& deviceId)
    : CaptureInfoPage(CaptureInfoPageRow::of(TORV_DEVICE_VX48G2), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetVX48G2DevInfo)
