/*
 * Pairs the class name of each lighting page with the createWithDeviceId instance for that class,
 * so a page can be made from its name alone. A new page needs an entry here as well as its table
 * row.
 */
#include "pages/PageFamilies.h"

#include "pages/lighting/WidgetVX16DUO1Rgb.h"
#include "pages/lighting/WidgetVX16DUO2Rgb.h"
#include "pages/lighting/WidgetVX18Rgb.h"
#include "pages/lighting/WidgetVX19Rgb.h"
#include "pages/lighting/WidgetVX48G2Rgb.h"

using namespace Qt::StringLiterals;

const PageCreatorTable& lightingPages()
{
    static const PageCreatorTable pages = {
        {"WidgetVX48G2Rgb"_L1, &createWithDeviceId<WidgetVX48G2Rgb>},
        {"WidgetVX19Rgb"_L1, &createWithDeviceId<WidgetVX19Rgb>},
        {"WidgetVX16DUO1Rgb"_L1, &createWithDeviceId<WidgetVX16DUO1Rgb>},
        {"WidgetVX16DUO2Rgb"_L1, &createWithDeviceId<WidgetVX16DUO2Rgb>},
        {"WidgetVX18Rgb"_L1, &createWithDeviceId<WidgetVX18Rgb>},
    };
    return pages;
}
