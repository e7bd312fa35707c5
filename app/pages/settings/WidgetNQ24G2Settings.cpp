/*
 * Builds the NQ24G2 settings page by passing its row to the shared SettingsPage.
 */
#include "pages/settings/WidgetNQ24G2Settings.h"

#include "pages/PageRegistry.h"

WidgetNQ24G2Settings::WidgetNQ24G2Settings(QWidget* parent, const QString& deviceId)
    : SettingsPage(SettingsPageRow::of(TORV_DEVICE_NQ24G2), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetNQ24G2Settings)
