/*
 * Builds a LightingPage from the TORV_DEVICE_VX48G2 row and registers the class as a page.
 */
#include "pages/lighting/WidgetVX48G2Rgb.h"

#include "pages/PageRegistry.h"

WidgetVX48G2Rgb::WidgetVX48G2Rgb(QWidget* parent, const QString& devicePath)
    : LightingPage(LightingPageRow::of(TORV_DEVICE_VX48G2), parent, devicePath)
{
}

ORDWELL_REGISTER_PAGE(WidgetVX48G2Rgb)
