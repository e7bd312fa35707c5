/*
 * Builds the KM87 page from that model's row; the behaviour comes from SettingsPage.
 */
#include "pages/webcam-mic-settings/WidgetKM87Settings.h"

#include "pages/PageRegistry.h"

WidgetKM87Settings::WidgetKM87Settings(QWidget* parent, const QString& deviceId)
    : SettingsPage(SettingsPageRow::of(TORV_DEVICE_KM87), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetKM87Settings)
