/*
 * Builds the VX85 settings page; its differences come from the row, not from here.
 */
#include "pages/settings/WidgetVX85Settings.h"

#include "pages/PageRegistry.h"

WidgetVX85Settings::WidgetVX85Settings(QWidget* parent, const QString& deviceId)
    : SettingsPage(SettingsPageRow::of(TORV_DEVICE_VX85), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetVX85Settings)
