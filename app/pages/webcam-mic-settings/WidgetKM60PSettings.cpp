/*
 * Builds the KM60P page from that model's row; the behaviour comes from SettingsPage.
 */
#include "pages/webcam-mic-settings/WidgetKM60PSettings.h"

#include "pages/PageRegistry.h"

WidgetKM60PSettings::WidgetKM60PSettings(QWidget* parent, const QString& deviceId)
    : SettingsPage(SettingsPageRow::of(TORV_DEVICE_KM60P), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetKM60PSettings)
