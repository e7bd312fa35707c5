#include "pages/mic-info/WidgetHZ40G2DevInfo.h"

WidgetHZ40G2DevInfo::WidgetHZ40G2DevInfo(QWidget* parent)
    : MicrophoneInfoPage("WidgetHZ40G2DevInfo", parent)
{
}
