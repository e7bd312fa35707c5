/*
 * Builds the VX48Pro settings page by passing its row to the shared SettingsPage.
 */
#include "pages/settings/WidgetVX48ProSettings.h"

#include "pages/PageRegistry.h"

WidgetVX48ProSettings::WidgetVX48ProSettings(QWidget* parent, const QString& deviceId)
    : SettingsPage(SettingsPageRow::of(TORV_DEVICE_VX48Pro), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetVX48ProSettings)
