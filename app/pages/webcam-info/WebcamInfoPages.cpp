#include "pages/PageFamilies.h"

#include "pages/webcam-info/WidgetKM87DevInfo.h"
#include "pages/webcam-info/WidgetKM89DevInfo.h"

using namespace Qt::StringLiterals;

const PageCreatorTable& webcamInfoPages()
{
    static const PageCreatorTable pages = {
        {"WidgetKM87DevInfo"_L1, &createWithDeviceId<WidgetKM87DevInfo>},
        {"WidgetKM89DevInfo"_L1, &createWithDeviceId<WidgetKM89DevInfo>},
    };
    return pages;
}
