#include "pages/mic-info/WidgetHZ40DevInfo.h"

WidgetHZ40DevInfo::WidgetHZ40DevInfo(QWidget* parent)
    : MicrophoneInfoPage("WidgetHZ40DevInfo", parent)
{
}
