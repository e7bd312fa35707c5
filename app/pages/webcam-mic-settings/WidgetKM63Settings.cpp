#include "pages/webcam-mic-settings/WidgetKM63Settings.h"

WidgetKM63Settings::WidgetKM63Settings(QWidget* parent, const QString& deviceId)
    : SettingsPage(SettingsPageRow::of(TORV_DEVICE_KM63), parent, deviceId)
{
}
