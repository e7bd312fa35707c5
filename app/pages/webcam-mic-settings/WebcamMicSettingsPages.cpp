/*
 * Maps the class name of each webcam and microphone settings page to the function that creates it.
 * The keys are spelled exactly as the pageClass strings in WebcamMicSettingsRow.cpp, so a new
 * member needs an entry in both places.
 */
#include "pages/PageFamilies.h"

#include "pages/webcam-mic-settings/WidgetKM87Settings.h"
#include "pages/webcam-mic-settings/WidgetKM65Settings.h"
#include "pages/webcam-mic-settings/WidgetKM63Settings.h"
#include "pages/webcam-mic-settings/WidgetKM60PSettings.h"
#include "pages/webcam-mic-settings/WidgetKM63RSettings.h"
#include "pages/webcam-mic-settings/WidgetKM63LSettings.h"
#include "pages/webcam-mic-settings/WidgetKM89Settings.h"
#include "pages/webcam-mic-settings/WidgetHZ40Settings.h"
#include "pages/webcam-mic-settings/WidgetHZ45Settings.h"
#include "pages/webcam-mic-settings/WidgetHZ40G2Settings.h"

using namespace Qt::StringLiterals;

const PageCreatorTable& webcamMicSettingsPages()
{
    // Built on the first call and shared by later ones; static storage keeps the returned
    // reference valid after the function returns. The creators are template instances, so each
    // page's header has to be included above.
    static const PageCreatorTable pages = {
        {"WidgetKM87Settings"_L1, &createWithDeviceId<WidgetKM87Settings>},
        {"WidgetKM65Settings"_L1, &createWithDeviceId<WidgetKM65Settings>},
        {"WidgetKM63Settings"_L1, &createWithDeviceId<WidgetKM63Settings>},
        {"WidgetKM60PSettings"_L1, &createWithDeviceId<WidgetKM60PSettings>},
        {"WidgetKM63RSettings"_L1, &createWithDeviceId<WidgetKM63RSettings>},
        {"WidgetKM63LSettings"_L1, &createWithDeviceId<WidgetKM63LSettings>},
        {"WidgetKM89Settings"_L1, &createWithDeviceId<WidgetKM89Settings>},
        {"WidgetHZ40Settings"_L1, &createWithDeviceId<WidgetHZ40Settings>},
        {"WidgetHZ45Settings"_L1, &createWithDeviceId<WidgetHZ45Settings>},
        {"WidgetHZ40G2Settings"_L1, &createWithDeviceId<WidgetHZ40G2Settings>},
    };
    return pages;
}
