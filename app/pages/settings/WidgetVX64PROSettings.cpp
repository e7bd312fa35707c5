/*
 * Builds the VX64PRO settings page from its row; the update button's slot is in the header.
 */
#include "pages/settings/WidgetVX64PROSettings.h"

#include "pages/PageRegistry.h"

WidgetVX64PROSettings::WidgetVX64PROSettings(QWidget* parent, const QString& deviceId)
    : SettingsPage(SettingsPageRow::of(TORV_DEVICE_VX64PRO), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetVX64PROSettings)
