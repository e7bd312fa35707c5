/*
 * Builds the fixed capture page from the TORV_DEVICE_NQ24 row and registers it.
 */
#include "pages/capture-info/WidgetNQ24DevInfo.h"

#include "pages/PageRegistry.h"

WidgetNQ24DevInfo::WidgetNQ24DevInfo(QWidget* parent, const QString& deviceId)
    : CaptureInfoFixedPage(CaptureInfoPageRow::of(TORV_DEVICE_NQ24), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetNQ24DevInfo)
