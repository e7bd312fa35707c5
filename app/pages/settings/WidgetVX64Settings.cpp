/*
 * Builds the VX64 settings page from its row; the update button's slot is in the header.
 */
#include "pages/settings/WidgetVX64Settings.h"

#include "pages/PageRegistry.h"

WidgetVX64Settings::WidgetVX64Settings(QWidget* parent, const QString& deviceId)
    : SettingsPage(SettingsPageRow::of(TORV_DEVICE_VX64), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetVX64Settings)
