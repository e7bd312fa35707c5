#include "pages/lighting/WidgetVX19Rgb.h"

WidgetVX19Rgb::WidgetVX19Rgb(QWidget* parent, const QString& devicePath)
    : LightingPage(LightingPageRow::of(TORV_DEVICE_VX19), parent, devicePath)
{
}
