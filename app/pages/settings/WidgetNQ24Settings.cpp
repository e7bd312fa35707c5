/*
 * Builds the NQ24 settings page by passing its row to the shared SettingsPage.
 */
#include "pages/settings/WidgetNQ24Settings.h"

#include "pages/PageRegistry.h"

WidgetNQ24Settings::WidgetNQ24Settings(QWidget* parent, const QString& deviceId)
    : SettingsPage(SettingsPageRow::of(TORV_DEVICE_NQ24), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetNQ24Settings)
