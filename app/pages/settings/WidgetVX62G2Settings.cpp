/*
 * Builds the VX62G2 settings page by passing its row to the shared SettingsPage.
 */
#include "pages/settings/WidgetVX62G2Settings.h"

#include "pages/PageRegistry.h"

WidgetVX62G2Settings::WidgetVX62G2Settings(QWidget* parent, const QString& deviceId)
    : SettingsPage(SettingsPageRow::of(TORV_DEVICE_VX62G2), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetVX62G2Settings)
