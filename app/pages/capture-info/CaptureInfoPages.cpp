/*
 * Maps the names of the capture device-information page classes to the functions that create them,
 * so that a caller can open a page from a name held as text. An entry holds just the address of a
 * creator template instantiated for its class, so filling the table constructs no page. That
 * instantiation needs the complete class, which is why the page headers are included here.
 * Different creator templates let pages with unlike constructors fit one function type.
 */
#include "pages/PageFamilies.h"

#include "pages/capture-info/WidgetNQ24DevInfo.h"
#include "pages/capture-info/WidgetNQ24G2DevInfo.h"
#include "pages/capture-info/WidgetVX16DUO1DevInfo.h"
#include "pages/capture-info/WidgetVX16DUO2DevInfo.h"
#include "pages/capture-info/WidgetVX17DevInfo.h"
#include "pages/capture-info/WidgetVX18DevInfo.h"
#include "pages/capture-info/WidgetVX19DevInfo.h"
#include "pages/capture-info/WidgetVX27DevInfo.h"
#include "pages/capture-info/WidgetVX29DevInfo.h"
#include "pages/capture-info/WidgetVX46G2DevInfo.h"
#include "pages/capture-info/WidgetVX48DevInfo.h"
#include "pages/capture-info/WidgetVX48G2DevInfo.h"
#include "pages/capture-info/WidgetVX48ProDevInfo.h"
#include "pages/capture-info/WidgetVX62DevInfo.h"
#include "pages/capture-info/WidgetVX62G2DevInfo.h"
#include "pages/capture-info/WidgetVX64DevInfo.h"
#include "pages/capture-info/WidgetVX64PRODevInfo.h"
#include "pages/capture-info/WidgetVX83DevInfo.h"
#include "pages/capture-info/WidgetVX83V2DevInfo.h"
#include "pages/capture-info/WidgetVX85DevInfo.h"
#include "pages/capture-info/WidgetVX92DevInfo.h"

using namespace Qt::StringLiterals;

// The table is built on the first call and shared by later ones; C++ runs a function-local
// static's initialiser once, even with several threads calling. The reference stays good until
// static objects are destroyed at exit.
const PageCreatorTable& captureInfoPages()
{
    // Nothing ties a key to its template argument: a misspelt key compiles, and a look-up by the
    // right name then misses the page.
    static const PageCreatorTable pages = {
        {"WidgetVX18DevInfo"_L1, &createWithDeviceId<WidgetVX18DevInfo>},
        {"WidgetVX16DUO1DevInfo"_L1, &createWithDeviceId<WidgetVX16DUO1DevInfo>},
        {"WidgetVX16DUO2DevInfo"_L1, &createWithDeviceId<WidgetVX16DUO2DevInfo>},
        {"WidgetVX48G2DevInfo"_L1, &createWithDeviceId<WidgetVX48G2DevInfo>},
        {"WidgetVX19DevInfo"_L1, &createWithDeviceId<WidgetVX19DevInfo>},
        {"WidgetVX17DevInfo"_L1, &createWithDeviceId<WidgetVX17DevInfo>},
        {"WidgetVX85DevInfo"_L1, &createWithDeviceId<WidgetVX85DevInfo>},
        {"WidgetVX92DevInfo"_L1, &createWithTwoDeviceIds<WidgetVX92DevInfo>},
        {"WidgetVX83DevInfo"_L1, &createWithDeviceId<WidgetVX83DevInfo>},
        {"WidgetNQ24DevInfo"_L1, &createWithDeviceId<WidgetNQ24DevInfo>},
        {"WidgetVX83V2DevInfo"_L1, &createWithDeviceId<WidgetVX83V2DevInfo>},
        {"WidgetVX46G2DevInfo"_L1, &createWithDeviceId<WidgetVX46G2DevInfo>},
        {"WidgetNQ24G2DevInfo"_L1, &createWithDeviceId<WidgetNQ24G2DevInfo>},
        {"WidgetVX64PRODevInfo"_L1, &createWithDeviceId<WidgetVX64PRODevInfo>},
        {"WidgetVX64DevInfo"_L1, &createWithParent<WidgetVX64DevInfo>},
        {"WidgetVX62DevInfo"_L1, &createWithDeviceId<WidgetVX62DevInfo>},
        {"WidgetVX27DevInfo"_L1, &createWithDeviceId<WidgetVX27DevInfo>},
        {"WidgetVX29DevInfo"_L1, &createWithDeviceId<WidgetVX29DevInfo>},
        {"WidgetVX48ProDevInfo"_L1, &createWithDeviceId<WidgetVX48ProDevInfo>},
        {"WidgetVX48DevInfo"_L1, &createWithDeviceId<WidgetVX48DevInfo>},
        {"WidgetVX62G2DevInfo"_L1, &createWithDeviceId<WidgetVX62G2DevInfo>},
    };
    return pages;
}
