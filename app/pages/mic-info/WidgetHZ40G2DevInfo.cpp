/*
 * Passes its class name to the shared microphone page and registers itself.
 */
#include "pages/mic-info/WidgetHZ40G2DevInfo.h"

#include "pages/PageRegistry.h"

WidgetHZ40G2DevInfo::WidgetHZ40G2DevInfo(QWidget* parent)
    : MicrophoneInfoPage("WidgetHZ40G2DevInfo", parent)
{
}

ORDWELL_REGISTER_PAGE(WidgetHZ40G2DevInfo)
