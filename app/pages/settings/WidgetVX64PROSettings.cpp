#include "pages/settings/WidgetVX64PROSettings.h"

WidgetVX64PROSettings::WidgetVX64PROSettings(QWidget* parent, const QString& deviceId)
    : SettingsPage(SettingsPageRow::of(TORV_DEVICE_VX64PRO), parent, deviceId)
{
}
