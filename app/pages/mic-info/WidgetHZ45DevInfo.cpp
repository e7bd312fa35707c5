/*
 * Gives its class name to the shared microphone page and registers itself.
 */
#include "pages/mic-info/WidgetHZ45DevInfo.h"

#include "pages/PageRegistry.h"

WidgetHZ45DevInfo::WidgetHZ45DevInfo(QWidget* parent)
    : MicrophoneInfoPage("WidgetHZ45DevInfo", parent)
{
}

ORDWELL_REGISTER_PAGE(WidgetHZ45DevInfo)
