/*
 * Builds the VX48 settings page by passing its row to the shared SettingsPage.
 */
#include "pages/settings/WidgetVX48Settings.h"

#include "pages/PageRegistry.h"

WidgetVX48Settings::WidgetVX48Settings(QWidget* parent, const QString& deviceId)
    : SettingsPage(SettingsPageRow::of(TORV_DEVICE_VX48), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetVX48Settings)
