/*
 * Builds the fixed capture page from the TORV_DEVICE_VX16DUO1 row, the first channel's own, and
 * registers it.
 */
#include "pages/capture-info/WidgetVX16DUO1DevInfo.h"

#include "pages/PageRegistry.h"

WidgetVX16DUO1DevInfo::WidgetVX16DUO1DevInfo(QWidget* parent, const QString& deviceId)
    : CaptureInfoFixedPage(CaptureInfoPageRow::of(TORV_DEVICE_VX16DUO1), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetVX16DUO1DevInfo)
