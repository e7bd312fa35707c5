#include "pages/settings/WidgetVX29Settings.h"

WidgetVX29Settings::WidgetVX29Settings(QWidget* parent, const QString& deviceId)
    : SettingsPage(SettingsPageRow::of(TORV_DEVICE_VX29), parent, deviceId)
{
}
