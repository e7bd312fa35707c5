/*
 * Maps the class names of the capture models' settings pages to functions that create them, so a
 * page can be built from its name at run time. The table pairs a Latin-1 name with an instance of
 * createWithDeviceId for that class. Every class listed here has a constructor taking a parent
 * widget and a device id.
 */
#include "pages/PageFamilies.h"

#include "pages/settings/WidgetNQ24G2Settings.h"
#include "pages/settings/WidgetNQ24Settings.h"
#include "pages/settings/WidgetVX16DUO1Settings.h"
#include "pages/settings/WidgetVX16DUO2Settings.h"
#include "pages/settings/WidgetVX17Settings.h"
#include "pages/settings/WidgetVX18Settings.h"
#include "pages/settings/WidgetVX19Settings.h"
#include "pages/settings/WidgetVX27Settings.h"
#include "pages/settings/WidgetVX29Settings.h"
#include "pages/settings/WidgetVX46G2Settings.h"
#include "pages/settings/WidgetVX48G2Settings.h"
#include "pages/settings/WidgetVX48ProSettings.h"
#include "pages/settings/WidgetVX48Settings.h"
#include "pages/settings/WidgetVX62G2Settings.h"
#include "pages/settings/WidgetVX62Settings.h"
#include "pages/settings/WidgetVX64PROSettings.h"
#include "pages/settings/WidgetVX64Settings.h"
#include "pages/settings/WidgetVX83Settings.h"
#include "pages/settings/WidgetVX83V2Settings.h"
#include "pages/settings/WidgetVX85Settings.h"
#include "pages/settings/WidgetVX92Settings.h"

using namespace Qt::StringLiterals;

// The returned reference stays valid until static destruction at program exit, so callers need not
// copy the table.
const PageCreatorTable& captureSettingsPages()
{
    // Built once, on the first call; C++ makes that initialization thread-safe. The name and the
    // template argument of a pair must be the same class: the compiler does not compare them, and
    // a mismatch would open another model's page under this name. A new page needs its header
    // included above and a pair here.
    static const PageCreatorTable pages = {
        {"WidgetVX18Settings"_L1, &createWithDeviceId<WidgetVX18Settings>},
        {"WidgetVX16DUO1Settings"_L1, &createWithDeviceId<WidgetVX16DUO1Settings>},
        {"WidgetVX16DUO2Settings"_L1, &createWithDeviceId<WidgetVX16DUO2Settings>},
        {"WidgetVX48G2Settings"_L1, &createWithDeviceId<WidgetVX48G2Settings>},
        {"WidgetVX19Settings"_L1, &createWithDeviceId<WidgetVX19Settings>},
        {"WidgetVX17Settings"_L1, &createWithDeviceId<WidgetVX17Settings>},
        {"WidgetVX85Settings"_L1, &createWithDeviceId<WidgetVX85Settings>},
        {"WidgetVX92Settings"_L1, &createWithDeviceId<WidgetVX92Settings>},
        {"WidgetVX48ProSettings"_L1, &createWithDeviceId<WidgetVX48ProSettings>},
        {"WidgetVX62G2Settings"_L1, &createWithDeviceId<WidgetVX62G2Settings>},
        {"WidgetVX83V2Settings"_L1, &createWithDeviceId<WidgetVX83V2Settings>},
        {"WidgetVX29Settings"_L1, &createWithDeviceId<WidgetVX29Settings>},
        {"WidgetVX83Settings"_L1, &createWithDeviceId<WidgetVX83Settings>},
        {"WidgetNQ24G2Settings"_L1, &createWithDeviceId<WidgetNQ24G2Settings>},
        {"WidgetVX46G2Settings"_L1, &createWithDeviceId<WidgetVX46G2Settings>},
        {"WidgetVX48Settings"_L1, &createWithDeviceId<WidgetVX48Settings>},
        {"WidgetVX62Settings"_L1, &createWithDeviceId<WidgetVX62Settings>},
        {"WidgetNQ24Settings"_L1, &createWithDeviceId<WidgetNQ24Settings>},
        {"WidgetVX27Settings"_L1, &createWithDeviceId<WidgetVX27Settings>},
        {"WidgetVX64PROSettings"_L1, &createWithDeviceId<WidgetVX64PROSettings>},
        {"WidgetVX64Settings"_L1, &createWithDeviceId<WidgetVX64Settings>},
    };
    // Returned by const reference, so callers cannot alter the shared table.
    return pages;
}
