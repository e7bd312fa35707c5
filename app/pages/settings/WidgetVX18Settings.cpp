/*
 * Builds the VX18 settings page; its differences come from the row, not from here.
 */
#include "pages/settings/WidgetVX18Settings.h"

#include "pages/PageRegistry.h"

WidgetVX18Settings::WidgetVX18Settings(QWidget* parent, const QString& deviceId)
    : SettingsPage(SettingsPageRow::of(TORV_DEVICE_VX18), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetVX18Settings)
