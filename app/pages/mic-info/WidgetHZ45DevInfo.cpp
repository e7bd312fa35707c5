#include "pages/mic-info/WidgetHZ45DevInfo.h"

WidgetHZ45DevInfo::WidgetHZ45DevInfo(QWidget* parent)
    : MicrophoneInfoPage("WidgetHZ45DevInfo", parent)
{
}
