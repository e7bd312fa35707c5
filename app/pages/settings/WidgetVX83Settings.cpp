/*
 * Builds the VX83 settings page by passing its row to the shared SettingsPage.
 */
#include "pages/settings/WidgetVX83Settings.h"

#include "pages/PageRegistry.h"

WidgetVX83Settings::WidgetVX83Settings(QWidget* parent, const QString& deviceId)
    : SettingsPage(SettingsPageRow::of(TORV_DEVICE_VX83), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetVX83Settings)
