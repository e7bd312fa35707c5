#include "pages/capture-info/WidgetVX18DevInfo.h"

WidgetVX18DevInfo::WidgetVX18DevInfo(QWidget* parent, const QString& deviceId)
    : CaptureInfoPage(CaptureInfoPageRow::of("WidgetVX18DevInfo"), parent, deviceId)
{
}
