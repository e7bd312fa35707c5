#pragma once

#include "pages/capture-info/CaptureInfoPage.h"

// The device-information page of the VX19: input information, HDCP and VRR.
class WidgetVX19DevInfo : public CaptureInfoPage {
    Q_OBJECT

public:
    WidgetVX19DevInfo(QWidget* parent, const QString& deviceId);
};
