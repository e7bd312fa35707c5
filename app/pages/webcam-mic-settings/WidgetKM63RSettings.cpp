/*
 * Builds the KM63R page from its own row, separate from the KM63L's; SettingsPage does the rest.
 */
#include "pages/webcam-mic-settings/WidgetKM63RSettings.h"

#include "pages/PageRegistry.h"

WidgetKM63RSettings::WidgetKM63RSettings(QWidget* parent, const QString& deviceId)
    : SettingsPage(SettingsPageRow::of(TORV_DEVICE_KM63R), parent, deviceId)
{
}

ORDWELL_REGISTER_PAGE(WidgetKM63RSettings)
