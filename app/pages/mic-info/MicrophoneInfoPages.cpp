/*
 * Supplies the table from page class name to the function that creates the page with a parent
 * widget. It is built on the first call, and later calls return the same table.
 */
#include "pages/PageFamilies.h"

#include "pages/mic-info/WidgetHZ40DevInfo.h"
#include "pages/mic-info/WidgetHZ40G2DevInfo.h"
#include "pages/mic-info/WidgetHZ45DevInfo.h"

using namespace Qt::StringLiterals;

const PageCreatorTable& microphoneInfoPages()
{
    static const PageCreatorTable pages = {
        {"WidgetHZ40DevInfo"_L1, &createWithParent<WidgetHZ40DevInfo>},
        {"WidgetHZ45DevInfo"_L1, &createWithParent<WidgetHZ45DevInfo>},
        {"WidgetHZ40G2DevInfo"_L1, &createWithParent<WidgetHZ40G2DevInfo>},
    };
    return pages;
}
