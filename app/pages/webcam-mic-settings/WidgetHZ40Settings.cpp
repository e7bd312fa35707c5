/*
 * Builds the HZ40 page from that model's row; the behaviour comes from SettingsPage.
 */
#include "pages/webcam-mic-settings/WidgetHZ40Settings.h"

#include "pages/PageRegistry.h"

WidgetHZ40Settings::WidgetHZ40Settings(QWidget* parent, const QString& deviceId)
    : SettingsPage(SettingsPageRow::of(TORV_DEVICE_HZ40), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetHZ40Settings)
