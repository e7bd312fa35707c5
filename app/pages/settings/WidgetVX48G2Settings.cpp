#include "pages/settings/WidgetVX48G2Settings.h"

WidgetVX48G2Settings::WidgetVX48G2Settings(QWidget* parent, const QString& deviceId)
    : SettingsPage(SettingsPageRow::of(TORV_DEVICE_VX48G2), parent, deviceId)
{
}
