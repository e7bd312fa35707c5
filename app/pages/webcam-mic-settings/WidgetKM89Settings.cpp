/*
 * Builds the KM89 page from that model's row; the behaviour comes from SettingsPage.
 */
#include "pages/webcam-mic-settings/WidgetKM89Settings.h"

#include "pages/PageRegistry.h"

WidgetKM89Settings::WidgetKM89Settings(QWidget* parent, const QString& deviceId)
    : SettingsPage(SettingsPageRow::of(TORV_DEVICE_KM89), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetKM89Settings)
