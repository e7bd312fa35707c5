/*
 * Builds on the controls page, not the fixed one, with the TORV_DEVICE_NQ24G2 row, and registers
 * it.
 */
#include "pages/capture-info/WidgetNQ24G2DevInfo.h"

#include "pages/PageRegistry.h"

WidgetNQ24G2DevInfo::WidgetNQ24G2DevInfo(QWidget* parent, const QString& deviceId)
    : CaptureInfoControlsPage(CaptureInfoPageRow::of(TORV_DEVICE_NQ24G2), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetNQ24G2DevInfo)
