/*
 * Builds the VX83V2 settings page from its own row, separate from the VX83's.
 */
#include "pages/settings/WidgetVX83V2Settings.h"

#include "pages/PageRegistry.h"

WidgetVX83V2Settings::WidgetVX83V2Settings(QWidget* parent, const QString& deviceId)
    : SettingsPage(SettingsPageRow::of(TORV_DEVICE_VX83V2), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetVX83V2Settings)
