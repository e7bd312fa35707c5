/*
 * Builds the KM65 page from that model's row; the behaviour comes from SettingsPage.
 */
#include "pages/webcam-mic-settings/WidgetKM65Settings.h"

#include "pages/PageRegistry.h"

WidgetKM65Settings::WidgetKM65Settings(QWidget* parent, const QString& deviceId)
    : SettingsPage(SettingsPageRow::of(TORV_DEVICE_KM65), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetKM65Settings)
