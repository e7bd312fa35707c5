/*
 * Builds a LightingPage from the TORV_DEVICE_VX16DUO2 row and registers the class as a page.
 */
#include "pages/lighting/WidgetVX16DUO2Rgb.h"

#include "pages/PageRegistry.h"

WidgetVX16DUO2Rgb::WidgetVX16DUO2Rgb(QWidget* parent, const QString& devicePath)
    : LightingPage(LightingPageRow::of(TORV_DEVICE_VX16DUO2), parent, devicePath)
{
}

ORDWELL_REGISTER_PAGE(WidgetVX16DUO2Rgb)
