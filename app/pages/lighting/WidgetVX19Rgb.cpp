/*
 * Builds a LightingPage from the TORV_DEVICE_VX19 row and registers the class as a page.
 */
#include "pages/lighting/WidgetVX19Rgb.h"

#include "pages/PageRegistry.h"

WidgetVX19Rgb::WidgetVX19Rgb(QWidget* parent, const QString& devicePath)
    : LightingPage(LightingPageRow::of(TORV_DEVICE_VX19), parent, devicePath)
{
}

ORDWELL_REGISTER_PAGE(WidgetVX19Rgb)
