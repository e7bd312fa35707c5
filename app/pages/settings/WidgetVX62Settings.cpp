#include "pages/settings/WidgetVX62Settings.h"

WidgetVX62Settings::WidgetVX62Settings(QWidget* parent, const QString& deviceId)
    : SettingsPage(SettingsPageRow::of(TORV_DEVICE_VX62), parent, deviceId)
{
}
