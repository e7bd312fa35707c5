#include "pages/lighting/WidgetVX18Rgb.h"

WidgetVX18Rgb::WidgetVX18Rgb(QWidget* parent, const QString& devicePath)
    : LightingPage(LightingPageRow::of(TORV_DEVICE_VX18), parent, devicePath)
{
}
