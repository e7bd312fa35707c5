#include "pages/PageFamilies.h"

#include "pages/settings/WidgetVX16DUO1Settings.h"
#include "pages/settings/WidgetVX16DUO2Settings.h"
#include "pages/settings/WidgetVX17Settings.h"
#include "pages/settings/WidgetVX18Settings.h"
#include "pages/settings/WidgetVX19Settings.h"
#include "pages/settings/WidgetVX48G2Settings.h"
#include "pages/settings/WidgetVX85Settings.h"
#include "pages/settings/WidgetVX92Settings.h"

using namespace Qt::StringLiterals;

const PageCreatorTable& captureSettingsPages()
{
    static const PageCreatorTable pages = {
        {"WidgetVX18Settings"_L1, &createWithDeviceId<WidgetVX18Settings>},
        {"WidgetVX16DUO1Settings"_L1, &createWithDeviceId<WidgetVX16DUO1Settings>},
        {"WidgetVX16DUO2Settings"_L1, &createWithDeviceId<WidgetVX16DUO2Settings>},
        {"WidgetVX48G2Settings"_L1, &createWithDeviceId<WidgetVX48G2Settings>},
        {"WidgetVX19Settings"_L1, &createWithDeviceId<WidgetVX19Settings>},
        {"WidgetVX17Settings"_L1, &createWithDeviceId<WidgetVX17Settings>},
        {"WidgetVX85Settings"_L1, &createWithDeviceId<WidgetVX85Settings>},
        {"WidgetVX92Settings"_L1, &createWithDeviceId<WidgetVX92Settings>},
    };
    return pages;
}
