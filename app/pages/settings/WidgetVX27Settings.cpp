/*
 * Builds the VX27 settings page by passing its row to the shared SettingsPage.
 */
#include "pages/settings/WidgetVX27Settings.h"

#include "pages/PageRegistry.h"

WidgetVX27Settings::WidgetVX27Settings(QWidget* parent, const QString& deviceId)
    : SettingsPage(SettingsPageRow::of(TORV_DEVICE_VX27), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetVX27Settings)
