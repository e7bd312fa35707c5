#include "pages/settings/WidgetVX83Settings.h"

WidgetVX83Settings::WidgetVX83Settings(QWidget* parent, const QString& deviceId)
    : GroupBSettingsPage(GroupBSettingsRow::of(TORV_DEVICE_VX83), parent, deviceId)
{
}
