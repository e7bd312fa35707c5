/*
 * Builds the VX46G2 settings page by passing its row to the shared SettingsPage.
 */
#include "pages/settings/WidgetVX46G2Settings.h"

#include "pages/PageRegistry.h"

WidgetVX46G2Settings::WidgetVX46G2Settings(QWidget* parent, const QString& deviceId)
    : SettingsPage(SettingsPageRow::of(TORV_DEVICE_VX46G2), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetVX46G2Settings)
