/*
 * Hands the TORV_DEVICE_VX17 row to the fixed capture page and registers the class.
 */
#include "pages/capture-info/WidgetVX17DevInfo.h"

#include "pages/PageRegistry.h"

WidgetVX17DevInfo::WidgetVX17DevInfo(QWidget* parent, const QString& deviceId)
    : CaptureInfoFixedPage(CaptureInfoPageRow::of(TORV_DEVICE_VX17), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetVX17DevInfo)
