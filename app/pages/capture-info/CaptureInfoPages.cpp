#include "pages/PageFamilies.h"

#include "pages/capture-info/WidgetVX16DUO1DevInfo.h"
#include "pages/capture-info/WidgetVX16DUO2DevInfo.h"
#include "pages/capture-info/WidgetVX17DevInfo.h"
#include "pages/capture-info/WidgetVX18DevInfo.h"
#include "pages/capture-info/WidgetVX19DevInfo.h"
#include "pages/capture-info/WidgetVX48G2DevInfo.h"
#include "pages/capture-info/WidgetVX85DevInfo.h"
#include "pages/capture-info/WidgetVX92DevInfo.h"

using namespace Qt::StringLiterals;

const PageCreatorTable& captureInfoPages()
{
    static const PageCreatorTable pages = {
        {"WidgetVX18DevInfo"_L1, &createWithDeviceId<WidgetVX18DevInfo>},
        {"WidgetVX16DUO1DevInfo"_L1, &createWithDeviceId<WidgetVX16DUO1DevInfo>},
        {"WidgetVX16DUO2DevInfo"_L1, &createWithDeviceId<WidgetVX16DUO2DevInfo>},
        {"WidgetVX48G2DevInfo"_L1, &createWithDeviceId<WidgetVX48G2DevInfo>},
        {"WidgetVX19DevInfo"_L1, &createWithDeviceId<WidgetVX19DevInfo>},
        {"WidgetVX17DevInfo"_L1, &createWithDeviceId<WidgetVX17DevInfo>},
        {"WidgetVX85DevInfo"_L1, &createWithDeviceId<WidgetVX85DevInfo>},
        {"WidgetVX92DevInfo"_L1, &createWithTwoDeviceIds<WidgetVX92DevInfo>},
    };
    return pages;
}
