/*
 * Starts the fixed base with the TORV_DEVICE_VX83 row and registers the page.
 */
#include "pages/capture-info/WidgetVX83DevInfo.h"

#include "pages/PageRegistry.h"

WidgetVX83DevInfo::WidgetVX83DevInfo(QWidget* parent, const QString& deviceId)
    : CaptureInfoFixedPage(CaptureInfoPageRow::of(TORV_DEVICE_VX83), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetVX83DevInfo)
