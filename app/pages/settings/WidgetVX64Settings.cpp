#include "pages/settings/WidgetVX64Settings.h"

WidgetVX64Settings::WidgetVX64Settings(QWidget* parent, const QString& deviceId)
    : SettingsPage(SettingsPageRow::of(TORV_DEVICE_VX64), parent, deviceId)
{
}
