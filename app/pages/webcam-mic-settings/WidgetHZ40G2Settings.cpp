/*
 * Builds the HZ40G2 page by giving the shared SettingsPage that model's row; it adds no behaviour.
 */
#include "pages/webcam-mic-settings/WidgetHZ40G2Settings.h"

#include "pages/PageRegistry.h"

WidgetHZ40G2Settings::WidgetHZ40G2Settings(QWidget* parent, const QString& deviceId)
    : SettingsPage(SettingsPageRow::of(TORV_DEVICE_HZ40G2), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetHZ40G2Settings)
