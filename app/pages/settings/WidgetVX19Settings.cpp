/*
 * Builds the VX19 settings page; its differences come from the row, not from here.
 */
#include "pages/settings/WidgetVX19Settings.h"

#include "pages/PageRegistry.h"

WidgetVX19Settings::WidgetVX19Settings(QWidget* parent, const QString& deviceId)
    : SettingsPage(SettingsPageRow::of(TORV_DEVICE_VX19), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetVX19Settings)
