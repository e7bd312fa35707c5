/*
 * Builds the KM63L page from its own row, separate from the KM63R's; SettingsPage does the rest.
 */
#include "pages/webcam-mic-settings/WidgetKM63LSettings.h"

#include "pages/PageRegistry.h"

WidgetKM63LSettings::WidgetKM63LSettings(QWidget* parent, const QString& deviceId)
    : SettingsPage(SettingsPageRow::of(TORV_DEVICE_KM63L), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetKM63LSettings)
