/*
 * Builds the VX92 settings page; its differences come from the row, not from here.
 */
#include "pages/settings/WidgetVX92Settings.h"

#include "pages/PageRegistry.h"

WidgetVX92Settings::WidgetVX92Settings(QWidget* parent, const QString& deviceId)
    : SettingsPage(SettingsPageRow::of(TORV_DEVICE_VX92), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetVX92Settings)
