/*
 * Ties the page class to the TORV_DEVICE_VX16DUO1 row and registers it; LightingPage does the
 * rest.
 */
#include "pages/lighting/WidgetVX16DUO1Rgb.h"

#include "pages/PageRegistry.h"

WidgetVX16DUO1Rgb::WidgetVX16DUO1Rgb(QWidget* parent, const QString& devicePath)
    : LightingPage(LightingPageRow::of(TORV_DEVICE_VX16DUO1), parent, devicePath)
{
}

ORDWELL_REGISTER_PAGE(WidgetVX16DUO1Rgb)
