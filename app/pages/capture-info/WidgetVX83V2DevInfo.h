#pragma once

#include "pages/capture-info/CaptureInfoPage.h"

// The device-information page of the VX83V2: input information, HDCP and VRR.
class WidgetVX83V2DevInfo : public CaptureInfoPage {
    Q_OBJECT

public:
    WidgetVX83V2DevInfo(QWidget* parent, const QString& deviceId);
};
