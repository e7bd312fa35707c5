/*
 * Builds the VX16DUO1 settings page from its own row, separate from the VX16DUO2's.
 */
#include "pages/settings/WidgetVX16DUO1Settings.h"

#include "pages/PageRegistry.h"

WidgetVX16DUO1Settings::WidgetVX16DUO1Settings(QWidget* parent, const QString& deviceId)
    : SettingsPage(SettingsPageRow::of(TORV_DEVICE_VX16DUO1), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetVX16DUO1Settings)
