/*
 * Builds the VX48G2 settings page by passing its row to the shared SettingsPage.
 */
#include "pages/settings/WidgetVX48G2Settings.h"

#include "pages/PageRegistry.h"

WidgetVX48G2Settings::WidgetVX48G2Settings(QWidget* parent, const QString& deviceId)
    : SettingsPage(SettingsPageRow::of(TORV_DEVICE_VX48G2), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetVX48G2Settings)
