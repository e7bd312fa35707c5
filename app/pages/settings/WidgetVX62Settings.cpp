/*
 * Builds the VX62 settings page by passing its row to the shared SettingsPage.
 */
#include "pages/settings/WidgetVX62Settings.h"

#include "pages/PageRegistry.h"

WidgetVX62Settings::WidgetVX62Settings(QWidget* parent, const QString& deviceId)
    : SettingsPage(SettingsPageRow::of(TORV_DEVICE_VX62), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetVX62Settings)
