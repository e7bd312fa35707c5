#include "pages/settings/WidgetVX29Settings.h"

WidgetVX29Settings::WidgetVX29Settings(QWidget* parent, const QString& deviceId)
    : GroupBSettingsPage(GroupBSettingsRow::of(TORV_DEVICE_VX29), parent, deviceId)
{
}
