/*
 * Builds the KM63 page from that model's row; the behaviour comes from SettingsPage.
 */
#include "pages/webcam-mic-settings/WidgetKM63Settings.h"

#include "pages/PageRegistry.h"

WidgetKM63Settings::WidgetKM63Settings(QWidget* parent, const QString& deviceId)
    : SettingsPage(SettingsPageRow::of(TORV_DEVICE_KM63), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetKM63Settings)
