#include "pages/settings/WidgetVX18Settings.h"

WidgetVX18Settings::WidgetVX18Settings(QWidget* parent, const QString& deviceId)
    : SettingsPage(SettingsPageRow::of(TORV_DEVICE_VX18), parent, deviceId)
{
}
