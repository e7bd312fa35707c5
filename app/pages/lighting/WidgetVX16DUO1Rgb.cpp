#include "pages/lighting/WidgetVX16DUO1Rgb.h"

WidgetVX16DUO1Rgb::WidgetVX16DUO1Rgb(QWidget* parent, const QString& devicePath)
    : LightingPage(LightingPageRow::of(TORV_DEVICE_VX16DUO1), parent, devicePath)
{
}
