#include "pages/settings/WidgetVX27Settings.h"

WidgetVX27Settings::WidgetVX27Settings(QWidget* parent, const QString& deviceId)
    : SettingsPage(SettingsPageRow::of(TORV_DEVICE_VX27), parent, deviceId)
{
}
