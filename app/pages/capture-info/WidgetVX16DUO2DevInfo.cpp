/*
 * Differs from the first channel's page only in its row, TORV_DEVICE_VX16DUO2, and registers
 * separately.
 */
#include "pages/capture-info/WidgetVX16DUO2DevInfo.h"

#include "pages/PageRegistry.h"

WidgetVX16DUO2DevInfo::WidgetVX16DUO2DevInfo(QWidget* parent, const QString& deviceId)
    : CaptureInfoFixedPage(CaptureInfoPageRow::of(TORV_DEVICE_VX16DUO2), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetVX16DUO2DevInfo)
