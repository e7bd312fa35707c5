#include "pages/settings/WidgetVX46G2Settings.h"

WidgetVX46G2Settings::WidgetVX46G2Settings(QWidget* parent, const QString& deviceId)
    : SettingsPage(SettingsPageRow::of(TORV_DEVICE_VX46G2), parent, deviceId)
{
}
