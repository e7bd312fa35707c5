/*
 * Builds the HZ45 page from that model's row; the behaviour comes from SettingsPage.
 */
#include "pages/webcam-mic-settings/WidgetHZ45Settings.h"

#include "pages/PageRegistry.h"

WidgetHZ45Settings::WidgetHZ45Settings(QWidget* parent, const QString& deviceId)
    : SettingsPage(SettingsPageRow::of(TORV_DEVICE_HZ45), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetHZ45Settings)
