#include "pages/settings/WidgetVX19Settings.h"

WidgetVX19Settings::WidgetVX19Settings(QWidget* parent, const QString& deviceId)
    : SettingsPage(SettingsPageRow::of(TORV_DEVICE_VX19), parent, deviceId)
{
}
