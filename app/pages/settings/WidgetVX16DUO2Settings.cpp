/*
 * Builds the VX16DUO2 settings page from its own row, separate from the VX16DUO1's.
 */
#include "pages/settings/WidgetVX16DUO2Settings.h"

#include "pages/PageRegistry.h"

WidgetVX16DUO2Settings::WidgetVX16DUO2Settings(QWidget* parent, const QString& deviceId)
    : SettingsPage(SettingsPageRow::of(TORV_DEVICE_VX16DUO2), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetVX16DUO2Settings)
