/*
 * Builds a LightingPage from the TORV_DEVICE_VX18 row and registers the class as a page.
 */
#include "pages/lighting/WidgetVX18Rgb.h"

#include "pages/PageRegistry.h"

WidgetVX18Rgb::WidgetVX18Rgb(QWidget* parent, const QString& devicePath)
    : LightingPage(LightingPageRow::of(TORV_DEVICE_VX18), parent, devicePath)
{
}

ORDWELL_REGISTER_PAGE(WidgetVX18Rgb)
