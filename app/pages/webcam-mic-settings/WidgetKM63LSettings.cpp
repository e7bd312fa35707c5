#include "pages/webcam-mic-settings/WidgetKM63LSettings.h"

WidgetKM63LSettings::WidgetKM63LSettings(QWidget* parent, const QString& deviceId)
    : SettingsPage(SettingsPageRow::of(TORV_DEVICE_KM63L), parent, deviceId)
{
}
