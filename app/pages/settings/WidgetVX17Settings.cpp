/*
 * Builds the VX17 settings page; its differences come from the row, not from here.
 */
#include "pages/settings/WidgetVX17Settings.h"

#include "pages/PageRegistry.h"

WidgetVX17Settings::WidgetVX17Settings(QWidget* parent, const QString& deviceId)
    : SettingsPage(SettingsPageRow::of(TORV_DEVICE_VX17), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetVX17Settings)
