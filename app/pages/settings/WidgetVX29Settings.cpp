/*
 * Builds the VX29 settings page by passing its row to the shared SettingsPage.
 */
#include "pages/settings/WidgetVX29Settings.h"

#include "pages/PageRegistry.h"

WidgetVX29Settings::WidgetVX29Settings(QWidget* parent, const QString& deviceId)
    : SettingsPage(SettingsPageRow::of(TORV_DEVICE_VX29), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetVX29Settings)
