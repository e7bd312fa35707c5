#include "shell/PageFactory.h"

#include "pages/capture-info/WidgetVX16DUO1DevInfo.h"
#include "pages/capture-info/WidgetVX16DUO2DevInfo.h"
#include "pages/capture-info/WidgetVX17DevInfo.h"
#include "pages/capture-info/WidgetVX18DevInfo.h"
#include "pages/capture-info/WidgetVX19DevInfo.h"
#include "pages/capture-info/WidgetVX48G2DevInfo.h"
#include "pages/capture-info/WidgetVX85DevInfo.h"
#include "shell/ShellLog.h"
#include "shell/WidgetPlaceholderPage.h"

#include <QLatin1StringView>
#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace {

struct PageEntry {
    QLatin1StringView pageClass;
    PageFactory::Creator create;
};

// A page whose constructor takes its parent and the shown device's id.
template <typename Page>
QWidget* createWithDeviceId(const PageFactory::Request& request)
{
    return new Page(request.parent, request.deviceIds.value(0));
}

const PageEntry kPages[] = {
    // Device-information pages, in model order.
    {"WidgetVX48DevInfo"_L1, &PageFactory::placeholder},
    {"WidgetVX18DevInfo"_L1, &createWithDeviceId<WidgetVX18DevInfo>},
    {"WidgetVX16DUO1DevInfo"_L1, &createWithDeviceId<WidgetVX16DUO1DevInfo>},
    {"WidgetVX16DUO2DevInfo"_L1, &createWithDeviceId<WidgetVX16DUO2DevInfo>},
    {"WidgetVX48G2DevInfo"_L1, &createWithDeviceId<WidgetVX48G2DevInfo>},
    {"WidgetVX19DevInfo"_L1, &createWithDeviceId<WidgetVX19DevInfo>},
    {"WidgetVX17DevInfo"_L1, &createWithDeviceId<WidgetVX17DevInfo>},
    {"WidgetVX83DevInfo"_L1, &PageFactory::placeholder},
    {"WidgetVX83V2DevInfo"_L1, &PageFactory::placeholder},
    {"WidgetVX85DevInfo"_L1, &createWithDeviceId<WidgetVX85DevInfo>},
    {"WidgetVX64PRODevInfo"_L1, &PageFactory::placeholder},
    {"WidgetVX64DevInfo"_L1, &PageFactory::placeholder},
    {"WidgetVX29DevInfo"_L1, &PageFactory::placeholder},
    {"WidgetVX48ProDevInfo"_L1, &PageFactory::placeholder},
    {"WidgetVX62DevInfo"_L1, &PageFactory::placeholder},
    {"WidgetVX62G2DevInfo"_L1, &PageFactory::placeholder},
    {"WidgetVX46G2DevInfo"_L1, &PageFactory::placeholder},
    {"WidgetVX92DevInfo"_L1, &PageFactory::placeholder},
    {"WidgetNQ24DevInfo"_L1, &PageFactory::placeholder},
    {"WidgetNQ24G2DevInfo"_L1, &PageFactory::placeholder},
    {"WidgetKM87DevInfo"_L1, &PageFactory::placeholder},
    {"WidgetKM89DevInfo"_L1, &PageFactory::placeholder},
    {"WidgetKM65DevInfo"_L1, &PageFactory::placeholder},
    {"WidgetKM63DevInfo"_L1, &PageFactory::placeholder},
    {"WidgetKM60PDevInfo"_L1, &PageFactory::placeholder},
    {"WidgetKM63RDevInfo"_L1, &PageFactory::placeholder},
    {"WidgetKM63LDevInfo"_L1, &PageFactory::placeholder},
    {"WidgetVX27DevInfo"_L1, &PageFactory::placeholder},
    {"WidgetHZ40DevInfo"_L1, &PageFactory::placeholder},
    {"WidgetHZ45DevInfo"_L1, &PageFactory::placeholder},
    {"WidgetHZ40G2DevInfo"_L1, &PageFactory::placeholder},
    // Extra pages: lighting and the VX92 performance test.
    {"WidgetVX18Rgb"_L1, &PageFactory::placeholder},
    {"WidgetVX16DUO1Rgb"_L1, &PageFactory::placeholder},
    {"WidgetVX16DUO2Rgb"_L1, &PageFactory::placeholder},
    {"WidgetVX48G2Rgb"_L1, &PageFactory::placeholder},
    {"WidgetVX19Rgb"_L1, &PageFactory::placeholder},
    {"WidgetVX92PerformanceTest"_L1, &PageFactory::placeholder},
    // Settings pages, in model order.
    {"WidgetVX48Settings"_L1, &PageFactory::placeholder},
    {"WidgetVX18Settings"_L1, &PageFactory::placeholder},
    {"WidgetVX16DUO1Settings"_L1, &PageFactory::placeholder},
    {"WidgetVX16DUO2Settings"_L1, &PageFactory::placeholder},
    {"WidgetVX48G2Settings"_L1, &PageFactory::placeholder},
    {"WidgetVX19Settings"_L1, &PageFactory::placeholder},
    {"WidgetVX17Settings"_L1, &PageFactory::placeholder},
    {"WidgetVX83Settings"_L1, &PageFactory::placeholder},
    {"WidgetVX83V2Settings"_L1, &PageFactory::placeholder},
    {"WidgetVX85Settings"_L1, &PageFactory::placeholder},
    {"WidgetVX64PROSettings"_L1, &PageFactory::placeholder},
    {"WidgetVX64Settings"_L1, &PageFactory::placeholder},
    {"WidgetVX29Settings"_L1, &PageFactory::placeholder},
    {"WidgetVX48ProSettings"_L1, &PageFactory::placeholder},
    {"WidgetVX62Settings"_L1, &PageFactory::placeholder},
    {"WidgetVX62G2Settings"_L1, &PageFactory::placeholder},
    {"WidgetVX46G2Settings"_L1, &PageFactory::placeholder},
    {"WidgetVX92Settings"_L1, &PageFactory::placeholder},
    {"WidgetNQ24Settings"_L1, &PageFactory::placeholder},
    {"WidgetNQ24G2Settings"_L1, &PageFactory::placeholder},
    {"WidgetKM87Settings"_L1, &PageFactory::placeholder},
    {"WidgetKM89Settings"_L1, &PageFactory::placeholder},
    {"WidgetKM65Settings"_L1, &PageFactory::placeholder},
    {"WidgetKM63Settings"_L1, &PageFactory::placeholder},
    {"WidgetKM60PSettings"_L1, &PageFactory::placeholder},
    {"WidgetKM63RSettings"_L1, &PageFactory::placeholder},
    {"WidgetKM63LSettings"_L1, &PageFactory::placeholder},
    {"WidgetVX27Settings"_L1, &PageFactory::placeholder},
    {"WidgetHZ40Settings"_L1, &PageFactory::placeholder},
    {"WidgetHZ45Settings"_L1, &PageFactory::placeholder},
    {"WidgetHZ40G2Settings"_L1, &PageFactory::placeholder},
};

const PageEntry* findPage(const QString& pageClass)
{
    const auto found = std::find_if(std::begin(kPages), std::end(kPages),
                                    [&](const PageEntry& entry) { return entry.pageClass == pageClass; });
    return found == std::end(kPages) ? nullptr : found;
}

} // namespace

QWidget* PageFactory::create(const Request& request)
{
    const PageEntry* entry = findPage(request.pageClass);
    if (!entry) {
        qCWarning(lcShell) << "No page class" << request.pageClass;
        return nullptr;
    }
    return entry->create(request);
}

QWidget* PageFactory::placeholder(const Request& request)
{
    return new WidgetPlaceholderPage(request.parent, request.pageClass);
}
