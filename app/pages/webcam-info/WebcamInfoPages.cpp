/*
 * Supplies the table that maps a page's class name to the function that creates it, for the seven
 * webcam information pages. Name and template argument are written separately in each entry, so
 * the two have to be kept in step by hand.
 */
#include "pages/PageFamilies.h"

#include "pages/webcam-info/WidgetKM60PDevInfo.h"
#include "pages/webcam-info/WidgetKM63DevInfo.h"
#include "pages/webcam-info/WidgetKM63LDevInfo.h"
#include "pages/webcam-info/WidgetKM63RDevInfo.h"
#include "pages/webcam-info/WidgetKM65DevInfo.h"
#include "pages/webcam-info/WidgetKM87DevInfo.h"
#include "pages/webcam-info/WidgetKM89DevInfo.h"

using namespace Qt::StringLiterals;

const PageCreatorTable& webcamInfoPages()
{
    // Built on the first call and then shared, so the returned reference stays valid after the
    // function ends.
    static const PageCreatorTable pages = {
        {"WidgetKM87DevInfo"_L1, &createWithDeviceId<WidgetKM87DevInfo>},
        {"WidgetKM89DevInfo"_L1, &createWithDeviceId<WidgetKM89DevInfo>},
        {"WidgetKM65DevInfo"_L1, &createWithDeviceId<WidgetKM65DevInfo>},
        {"WidgetKM63DevInfo"_L1, &createWithDeviceId<WidgetKM63DevInfo>},
        {"WidgetKM60PDevInfo"_L1, &createWithDeviceId<WidgetKM60PDevInfo>},
        {"WidgetKM63RDevInfo"_L1, &createWithDeviceId<WidgetKM63RDevInfo>},
        {"WidgetKM63LDevInfo"_L1, &createWithDeviceId<WidgetKM63LDevInfo>},
    };
    return pages;
}
