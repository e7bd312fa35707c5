#include "pages/settings/WidgetVX48Settings.h"

WidgetVX48Settings::WidgetVX48Settings(QWidget* parent, const QString& deviceId)
    : SettingsPage(SettingsPageRow::of(TORV_DEVICE_VX48), parent, deviceId)
{
}
