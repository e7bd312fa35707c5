#include "pages/lighting/WidgetVX48G2Rgb.h"

WidgetVX48G2Rgb::WidgetVX48G2Rgb(QWidget* parent, const QString& devicePath)
    : LightingPage(LightingPageRow::of(TORV_DEVICE_VX48G2), parent, devicePath)
{
}
