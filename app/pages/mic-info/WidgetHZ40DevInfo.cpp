/*
 * Hands its class name to the shared microphone page and registers itself.
 */
#include "pages/mic-info/WidgetHZ40DevInfo.h"

#include "pages/PageRegistry.h"

WidgetHZ40DevInfo::WidgetHZ40DevInfo(QWidget* parent)
    : MicrophoneInfoPage("WidgetHZ40DevInfo", parent)
{
}

ORDWELL_REGISTER_PAGE(WidgetHZ40DevInfo)
