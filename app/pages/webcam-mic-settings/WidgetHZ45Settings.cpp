#include "pages/webcam-mic-settings/WidgetHZ45Settings.h"

WidgetHZ45Settings::WidgetHZ45Settings(QWidget* parent, const QString& deviceId)
    : SettingsPage(SettingsPageRow::of(TORV_DEVICE_HZ45), parent, deviceId)
{
}
